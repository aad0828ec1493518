/*
 * Reading helpers turn the host's logs and records into plain vectors, the element lookups walk
 * each root's tree in turn, and the driver's methods forward to its host with the module and gauge
 * it holds. load sets module_, place_gauge sets gauge_, and every later call on the gauge needs
 * both. live_ turns true on placing and false on kill, so kill_if_live kills at most once per
 * placement and never before a gauge exists.
 */
#include "tests/kit/gauge_test.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace kit {

raised events_of(const host::panel_host& h) {
    raised out;
    for (const host::key_event& k : h.key_events()) {
        out.emplace_back(k.id, k.value);
    }
    return out;
}

// Concatenates `one` n times in order; n of zero or less gives an empty list.
raised times(const raised& one, int n) {
    raised out;
    for (int i = 0; i < n; ++i) {
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

std::vector<std::string> service_names(const host::panel_host& h) {
    std::vector<std::string> out;
    for (const host::service_call& c : h.service_calls()) {
        out.push_back(c.service);
    }
    return out;
}

std::vector<int32_t> registered_tokens(const host::panel_host& h) {
    std::vector<int32_t> out;
    for (const module_var* v : h.registered_variables()) {
        out.push_back(v->token);
    }
    return out;
}

// Reads each 4-byte word from offset 0 up to master_block_size; a size of 16 gives offsets 0, 4, 8
// and 12, four words.
std::vector<int32_t> block_words(const host::panel_host& h) {
    std::vector<int32_t> out;
    for (uint32_t offset = 0; offset < master_block_size; offset += 4) {
        out.push_back(h.master_read(offset));
    }
    return out;
}

#if !defined(_WIN32)
int logged_calls(const std::string& prefix) {
    int n = 0;
    for (const std::string& entry : stand_in::call_log()) {
        // rfind from position 0 can only match at the start, so this counts entries that begin
        // with prefix; an empty prefix counts them all.
        n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return n;
}
#endif

std::vector<element_header*> list_of(const gauge_header* header, size_t root) {
    // at throws std::out_of_range when the gauge has no list numbered root.
    return host::panel_host::tree(host::panel_host::roots(header).at(root));
}

std::vector<element_header*> elements_of(const gauge_header* header) {
    std::vector<element_header*> all;
    for (element_header* root : host::panel_host::roots(header)) {
        for (element_header* e : host::panel_host::tree(root)) {
            all.push_back(e);
        }
    }
    return all;
}

std::vector<element_header*> find_all(const gauge_header* header, const match& m) {
    std::vector<element_header*> out;
    for (element_header* e : elements_of(header)) {
        if ((m.kind == any || e->kind == m.kind) && (m.bitmap == any || e->resource_id == m.bitmap) &&
            (!m.position || (e->position.x == m.position->x && e->position.y == m.position->y))) {
            out.push_back(e);
        }
    }
    return out;
}

element_header* find(const gauge_header* header, const match& m) {
    std::vector<element_header*> found = find_all(header, m);
    // The front of the drawing-order scan, so of two matching elements the one drawn earlier wins.
    return found.empty() ? nullptr : found.front();
}

// ---- driver ----

void driver::place(const std::string& module, int32_t install_argument) {
    load(module);
    place_gauge(install_argument);
}

void driver::load(const std::string& module) {
    module_ = host_.load(module);
}

void driver::place_gauge(int32_t install_argument) {
    gauge_ = host_.place(module_, install_argument);
    live_ = true;
}

void driver::reload() {
    // The name is read before unload, and place then uses install argument 0, not whatever the
    // gauge was first placed with.
    std::string name = host_.module_name(module_);
    host_.unload(module_);
    place(name);
}

void driver::kill() {
    host_.kill(gauge_);
    live_ = false;
}

void driver::place_again() {
    host_.install(gauge_, 0);
    host_.initialize(gauge_);
    live_ = true;
}

void driver::kill_if_live() {
    // Does nothing before any placement, while gauge_ is still null, or after a kill.
    if (gauge_ != nullptr && live_) {
        kill();
    }
}

void driver::update(int times) {
    for (int i = 0; i < times; ++i) {
        host_.update(gauge_);
    }
}

void driver::frame(int times) {
    for (int i = 0; i < times; ++i) {
        host_.frame();
    }
}

const gauge_header* driver::header() const {
    return host_.header(module_);
}

std::vector<element_header*> driver::roots() const {
    return host::panel_host::roots(header());
}

std::vector<element_header*> driver::list(size_t root) const {
    return list_of(header(), root);
}

std::vector<element_header*> driver::elements() const {
    return elements_of(header());
}

element_header* driver::element(size_t index) const {
    return elements().at(index);
}

element_header* driver::element(size_t root, size_t index) const {
    return list(root).at(index);
}

const host::element_values& driver::values(const element_header* e) const {
    // Returned when the host has no values for the element: EXPECT_NE records the failure but lets
    // the test go on, so this avoids dereferencing null, and its -1e300 values match no expected
    // reading.
    static const host::element_values none{{-1e300, -1e300, -1e300}, "<not updated>"};
    const host::element_values* v = host_.values(e);
    EXPECT_NE(v, nullptr) << "element not updated";
    return v != nullptr ? *v : none;
}

bool driver::create_block(std::initializer_list<std::pair<size_t, int32_t>> words) {
    // If the block cannot be created, no word is written; words go in the order given, so a
    // repeated offset keeps its last value.
    if (!host_.master_create()) {
        return false;
    }
    for (auto [offset, value] : words) {
        write_word(offset, value);
    }
    return true;
}

void driver::write_word(size_t offset, int32_t value) {
    host_.master_write(static_cast<uint32_t>(offset), value);
}

int32_t driver::read_word(size_t offset) const {
    return host_.master_read(static_cast<uint32_t>(offset));
}

void driver::drag_through(const std::vector<std::pair<int32_t, int32_t>>& points) {
    // The release before clears any press left from earlier so the first point starts a new drag,
    // and the release after ends it.
    host_.release();
    for (auto [x, y] : points) {
        host_.drag(gauge_, x, y);
    }
    host_.release();
}

raised driver::take_events() {
    raised out = events();
    host_.clear_key_events();
    return out;
}

raised driver::events_of_click(int32_t x, int32_t y) {
    // Clearing first leaves only the events raised by this click.
    host_.clear_key_events();
    click(x, y);
    return events();
}

raised driver::events_of_repeat(int32_t x, int32_t y) {
    host_.clear_key_events();
    repeat(x, y);
    return events();
}

}  // namespace kit
