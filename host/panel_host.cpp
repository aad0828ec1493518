/*
 * Loads gauge modules, binds a service table into each module's import table, and drives placed
 * gauges through their routines while recording every service call. A module is loaded into
 * modules_, placed into gauges_ (install, then initialize), stepped by frame() while live, then
 * killed and unloaded. The services carry no context, so free functions reach the single host
 * through the_host, which the constructor sets and the destructor clears. Element state the host
 * owns (image records, string buffers, last values) lives in maps keyed by element address, and
 * unload erases all of it for the module's gauges before the library closes.
 */
#include "host/panel_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "platform/win32.h"

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

namespace host {

// handle is the dlopen handle or the HMODULE; linkage and import_table are the exported records
// found by name, and load throws unless both are present and pass its checks.
struct loaded_module {
    std::string name;
    void* handle = nullptr;
    linkage_record* linkage = nullptr;
    import_table_record* import_table = nullptr;
};

// header is the module's gauges[0], so two placements of one module share one header and every map
// keyed by header. live is set by install and cleared by kill; frame() steps only live gauges.
struct placed_gauge {
    loaded_module* module = nullptr;
    gauge_header* header = nullptr;
    bool live = false;
};

namespace {

// Set by the constructor once its checks pass and cleared by the destructor; a second host is
// refused while this is non-null.
panel_host* the_host = nullptr;

// Aborts instead of returning, since a service has no caller state to fall back on and must not
// run without a host.
panel_host& reach() {
    if (the_host == nullptr) {
        std::fprintf(stderr, "panel_host: a service was called while no host lives\n");
        std::abort();
    }
    return *the_host;
}

// Each service forwards to the host member of the same role; only the free function's address can
// go into the table, because the slots carry no host pointer.
int32_t GAUGE_CALL query_service(element_header* root) {
    return reach().service_query(root);
}
int32_t GAUGE_CALL install_service(element_header* root, int32_t argument) {
    return reach().service_install(root, argument);
}
int32_t GAUGE_CALL initialize_service(element_header* root) {
    return reach().service_initialize(root);
}
int32_t GAUGE_CALL update_service(element_header* root) {
    return reach().service_update(root);
}
int32_t GAUGE_CALL generate_service(element_header* root, int32_t phase) {
    return reach().service_generate(root, phase);
}
int32_t GAUGE_CALL plot_service(element_header* root) {
    return reach().service_plot(root);
}
int32_t GAUGE_CALL kill_service(element_header* root) {
    return reach().service_kill(root);
}
int32_t GAUGE_CALL mouse_install_service(mouse_rect* list, gauge_header* gauge, point* size) {
    return reach().service_mouse_install(list, gauge, size);
}
int32_t GAUGE_CALL mouse_register_service(mouse_rect* list, gauge_header* gauge) {
    return reach().service_mouse_register(list, gauge);
}
int32_t GAUGE_CALL mouse_unregister_service(mouse_rect* list, gauge_header* gauge) {
    return reach().service_mouse_unregister(list, gauge);
}
int32_t GAUGE_CALL trigger_key_event_service(uint32_t id, int32_t value) {
    return reach().service_trigger_key_event(id, value);
}
int32_t GAUGE_CALL initialize_var_service(module_var* var) {
    return reach().service_initialize_var(var);
}
int32_t GAUGE_CALL lookup_var_service(module_var* var) {
    return reach().service_lookup_var(var);
}

// One instantiation per slot, so the message names the slot's own number, e.g. slot 30 prints
// "unused service slot 30".
template <int slot>
void GAUGE_CALL unused_slot() {
    std::fprintf(stderr, "panel_host: a module called the unused service slot %d\n", slot);
    std::abort();
}

// The fold assigns table[0] = unused_slot<0> through table[N-1] = unused_slot<N-1> for the
// sequence it is given; the constructor passes 0..23.
template <int... slots>
void fill_unused(panels_unused_slot* table, std::integer_sequence<int, slots...>) {
    ((table[slots] = unused_slot<slots>), ...);
}

// Half-open rectangle: with x = 10 and w = 20 it takes px 10..29, and a zero width or height takes
// no point.
bool inside(int32_t px, int32_t py, int32_t x, int32_t y, int32_t w, int32_t h) {
    return px >= x && py >= y && px < x + w && py < y + h;
}

}  // namespace

// The variable records of an element, in the kind's order.
std::vector<std::pair<module_var*, element_callback>> panel_host::element_records(element_header* e) {
    // The order matters: service_update writes values[0], values[1], values[2] in this order, and
    // a sprite fills all three. Static images, strings and any other kind give no records.
    switch (e->kind) {
        case element_needle: {
            auto* n = reinterpret_cast<needle_element*>(e);
            return {{&n->var, n->callback}};
        }
        case element_slider: {
            auto* s = reinterpret_cast<slider_element*>(e);
            return {{&s->x_var, s->x_callback}, {&s->y_var, s->y_callback}};
        }
        case element_icon: {
            auto* i = reinterpret_cast<icon_element*>(e);
            return {{&i->var, i->callback}};
        }
        case element_moving_image: {
            auto* m = reinterpret_cast<moving_image_element*>(e);
            return {{&m->x_var, m->x_callback}, {&m->y_var, m->y_callback}};
        }
        case element_sprite: {
            auto* s = reinterpret_cast<sprite_element*>(e);
            return {{&s->x_var, s->x_callback}, {&s->y_var, s->y_callback}, {&s->rotation_var, s->rotation_callback}};
        }
        default:
            return {};
    }
}

// Returns null when no host lives, where reach() would abort.
panel_host* current_host() {
    return the_host;
}

std::string panel_host::default_module_dir() {
    // The environment variable wins over the build-time default, and "." is the last resort.
    if (const char* dir = std::getenv("PANEL_MODULE_DIR")) {
        return dir;
    }
#ifdef PANEL_MODULE_DIR
    return PANEL_MODULE_DIR;
#else
    return ".";
#endif
}

std::string panel_host::default_art_dir() {
    if (const char* dir = std::getenv("PANEL_ART_DIR")) {
        return dir;
    }
#ifdef PANEL_ART_DIR
    return PANEL_ART_DIR;
#else
    return ".";
#endif
}

panel_host::panel_host(std::string module_dir, std::string art_dir)
    : module_dir_(std::move(module_dir)), art_dir_(std::move(art_dir)) {
    // Checked before anything else, so a refused host never touches the_host or the first host's
    // table.
    if (the_host != nullptr) {
        throw std::logic_error("panel_host: only one host may live at a time");
    }
    // Slots 0 to 23, 30, 35, 37 and 39 abort when called; the slots assigned below route to the
    // services.
    fill_unused(table_.unused_0_23, std::make_integer_sequence<int, 24>());
    table_.unused_30 = unused_slot<30>;
    table_.unused_35 = unused_slot<35>;
    table_.unused_37 = unused_slot<37>;
    table_.unused_39 = unused_slot<39>;
    table_.element_list_query = query_service;
    table_.element_list_install = install_service;
    table_.element_list_initialize = initialize_service;
    table_.element_list_update = update_service;
    table_.element_list_generate = generate_service;
    table_.element_list_plot = plot_service;
    table_.element_list_kill = kill_service;
    table_.mouse_list_install = mouse_install_service;
    table_.mouse_list_register = mouse_register_service;
    table_.mouse_list_unregister = mouse_unregister_service;
    table_.trigger_key_event = trigger_key_event_service;
    table_.initialize_var = initialize_var_service;
    table_.lookup_var = lookup_var_service;
    // Set only after every slot is filled, so a module can never reach a host whose table is
    // incomplete.
    the_host = this;
}

panel_host::~panel_host() {
    // Unloads from the back, so modules go in reverse load order; each unload erases its own
    // entry, which ends the loop.
    while (!modules_.empty()) {
        unload(modules_.back().get());
    }
    // The master block is closed after the modules, and the_host is cleared last.
    master_close();
    the_host = nullptr;
}

// ---- modules ----

loaded_module* panel_host::load(const std::string& module_name) {
    auto module = std::make_unique<loaded_module>();
    module->name = module_name;
#if defined(_WIN32)
    std::string path = module_dir_ + "\\" + module_name + ".gau";
    HMODULE handle = LoadLibraryA(path.c_str());
    if (handle == nullptr) {
        throw std::runtime_error("panel_host: cannot load " + path);
    }
    module->handle = reinterpret_cast<void*>(handle);
    module->linkage = reinterpret_cast<linkage_record*>(GetProcAddress(handle, "Linkage"));
    module->import_table = reinterpret_cast<import_table_record*>(GetProcAddress(handle, "ImportTable"));
#else
    std::string path = module_dir_ + "/" + module_name + ".so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw std::runtime_error("panel_host: cannot load " + path + ": " + dlerror());
    }
    module->handle = handle;
    module->linkage = static_cast<linkage_record*>(dlsym(handle, "Linkage"));
    module->import_table = static_cast<import_table_record*>(dlsym(handle, "ImportTable"));
#endif
    // A module must export both records, carry module_id 0x13 and import table id 0x0F, and name
    // exactly one gauge (gauges[0] set, gauges[1] null); otherwise load throws.
    linkage_record* linkage = module->linkage;
    if (linkage == nullptr || module->import_table == nullptr || linkage->module_id != 0x13 ||
        linkage->gauges[0] == nullptr || linkage->gauges[1] != nullptr || module->import_table->id != 0x0F) {
        throw std::runtime_error("panel_host: " + module_name + " has no valid Linkage and ImportTable");
    }
    // The table is bound before module_init, so init code can already call services.
    module->import_table->panels = &table_;
    record("module_init", linkage);
    linkage->module_init();
    modules_.push_back(std::move(module));
    return modules_.back().get();
}

// Drops every host record tied to this module's gauges (element values, images, text buffers,
// mouse list, plotted root, an active drag) before deinit. Live gauges are not killed here.
void panel_host::unload(loaded_module* module) {
    for (auto& g : gauges_) {
        if (g->module != module) {
            continue;
        }
        for (element_header* root : roots(g->header)) {
            for (element_header* e : tree(root)) {
                values_.erase(e);
                images_.erase(e);
                text_buffers_.erase(e);
            }
        }
        mouse_lists_.erase(g->header);
        plotted_.erase(g->header);
        if (drag_gauge_ == g.get()) {
            release();
        }
    }
    std::erase_if(gauges_, [module](const auto& g) { return g->module == module; });
    // Runs before variable_owner_ is pruned, because the predicate reads the owner map.
    std::erase_if(registered_, [&](module_var* v) { return variable_owner_[v] == module; });
    std::erase_if(variable_owner_, [module](const auto& entry) { return entry.second == module; });
    record("module_deinit", module->linkage);
    // Deinit runs before the library closes, since both the routine and the linkage record live
    // inside it; the owning pointer is erased only after that.
    module->linkage->module_deinit();
#if defined(_WIN32)
    FreeLibrary(reinterpret_cast<HMODULE>(module->handle));
#else
    dlclose(module->handle);
#endif
    std::erase_if(modules_, [module](const auto& m) { return m.get() == module; });
}

const gauge_header* panel_host::header(const loaded_module* module) const {
    return module->linkage->gauges[0];
}
const linkage_record* panel_host::linkage(const loaded_module* module) const {
    return module->linkage;
}
const import_table_record* panel_host::import_table(const loaded_module* module) const {
    return module->import_table;
}

// Linear search of placed gauges; null when the header was never placed, in which case
// picture_size reports {0, 0}.
loaded_module* panel_host::module_of(const gauge_header* gauge) const {
    for (const auto& g : gauges_) {
        if (g->header == gauge) {
            return g->module;
        }
    }
    return nullptr;
}

// ---- gauges and routines ----

placed_gauge* panel_host::place(loaded_module* module, int32_t install_argument) {
    auto gauge = std::make_unique<placed_gauge>();
    gauge->module = module;
    gauge->header = module->linkage->gauges[0];
    // Pushed before install, so service_install can find this header's module through module_of
    // while the gauge installs.
    gauges_.push_back(std::move(gauge));
    placed_gauge* g = gauges_.back().get();
    install(g, install_argument);
    initialize(g);
    return g;
}

int32_t panel_host::query(placed_gauge* gauge) {
    return gauge->header->query();
}

void panel_host::install(placed_gauge* gauge, int32_t argument) {
    gauge->live = true;
    // installing_ is set only around install, so initialize_var records this module as owner;
    // variables registered at other times get a null owner.
    installing_ = gauge->module;
    gauge->header->install(argument);
    installing_ = nullptr;
}

void panel_host::initialize(placed_gauge* gauge) {
    gauge->header->initialize();
}
void panel_host::update(placed_gauge* gauge) {
    gauge->header->update();
}
int32_t panel_host::generate(placed_gauge* gauge, int32_t phase) {
    return gauge->header->generate(phase);
}
int32_t panel_host::draw(placed_gauge* gauge) {
    return gauge->header->draw();
}

void panel_host::kill(placed_gauge* gauge) {
    gauge->header->kill();
    gauge->live = false;
}

// Per live gauge: update, then generate with phase 1, then draw. Key events raised inside carry
// the frame number before the increment, and the counter advances even with no live gauge.
void panel_host::frame() {
    for (auto& g : gauges_) {
        if (g->live) {
            update(g.get());
            generate(g.get(), 1);
            draw(g.get());
        }
    }
    ++frame_;
}

// ---- variables ----

void panel_host::set_f64(int32_t token, double value) {
    // The value is zero-initialised first, so each token's stored record starts from a known
    // state.
    var_value v{};
    v.f64 = value;
    store_[token] = v;
}

void panel_host::set_i32(int32_t token, int32_t value) {
    var_value v{};
    v.f64 = 0.0;
    v.i32 = value;
    store_[token] = v;
}

// A token never set reads as zero and is not added to the store.
var_value panel_host::get(int32_t token) const {
    auto it = store_.find(token);
    if (it != store_.end()) {
        return it->second;
    }
    var_value zero{};
    zero.f64 = 0.0;
    return zero;
}

// ---- elements ----

std::vector<element_header*> panel_host::tree(element_header* root) {
    // Depth-first preorder: an element, then each entry of its null-terminated child list in turn,
    // with a child's children before the next sibling. Root A with children B and C, B with child
    // D, gives A, B, D, C. A null root gives an empty list.
    std::vector<element_header*> out;
    std::function<void(element_header*)> walk = [&](element_header* e) {
        out.push_back(e);
        if (e->next_element_list != nullptr) {
            for (element_header** child = e->next_element_list; *child != nullptr; ++child) {
                walk(*child);
            }
        }
    };
    if (root != nullptr) {
        walk(root);
    }
    return out;
}

std::vector<element_header*> panel_host::roots(const gauge_header* header) {
    std::vector<element_header*> out;
    // The header's element_list is a null-terminated array of roots, read until the null entry.
    for (element_header** r = header->element_list; *r != nullptr; ++r) {
        out.push_back(*r);
    }
    return out;
}

const element_values* panel_host::values(const element_header* element) const {
    auto it = values_.find(element);
    return it != values_.end() ? &it->second : nullptr;
}

// A null module gives {0, 0}, as does a missing resource or file.
point panel_host::picture_size(const loaded_module* module, int32_t resource_id) const {
    point size{0, 0};
    if (module == nullptr) {
        return size;
    }
#if defined(_WIN32)
    HMODULE handle = reinterpret_cast<HMODULE>(module->handle);
    HRSRC found = FindResourceA(handle, MAKEINTRESOURCEA(resource_id), MAKEINTRESOURCEA(2));  // RT_BITMAP
    if (found == nullptr) {
        return size;
    }
    HGLOBAL loaded = LoadResource(handle, found);
    const auto* info = loaded != nullptr ? static_cast<const BITMAPINFOHEADER*>(LockResource(loaded)) : nullptr;
    if (info != nullptr) {
        size.x = info->biWidth;
        // A negative height marks a top-down bitmap, so its magnitude is the picture height.
        size.y = info->biHeight < 0 ? -info->biHeight : info->biHeight;
    }
#else
    // Reads the BMP file and info headers: "BM" at bytes 0 and 1, width as a little-endian int32
    // at byte 18, height at byte 22. A file shorter than 26 bytes or without "BM" leaves {0, 0}; a
    // height of -64 gives 64.
    std::ifstream file(picture_file(module, resource_id), std::ios::binary);
    unsigned char head[26] = {};
    if (file.read(reinterpret_cast<char*>(head), sizeof head) && head[0] == 'B' && head[1] == 'M') {
        auto word = [&](int at) {
            return static_cast<int32_t>(static_cast<uint32_t>(head[at]) | static_cast<uint32_t>(head[at + 1]) << 8 |
                                        static_cast<uint32_t>(head[at + 2]) << 16 |
                                        static_cast<uint32_t>(head[at + 3]) << 24);
        };
        size.x = word(18);
        size.y = word(22) < 0 ? -word(22) : word(22);
    }
#endif
    return size;
}

std::string panel_host::picture_file(const loaded_module* module, int32_t resource_id) const {
    return art_dir_ + "/" + module->name + "/" + std::to_string(resource_id) + ".bmp";
}

const std::string& panel_host::module_name(const loaded_module* module) const {
    return module->name;
}

loaded_module* panel_host::module(const placed_gauge* gauge) const {
    return gauge->module;
}
const gauge_header* panel_host::header(const placed_gauge* gauge) const {
    return gauge->header;
}

// Falls back to the first root until the gauge plots, and to null when the header names no roots.
element_header* panel_host::plotted_root(const placed_gauge* gauge) const {
    auto it = plotted_.find(gauge->header);
    if (it != plotted_.end()) {
        return it->second;
    }
    std::vector<element_header*> r = roots(gauge->header);
    return r.empty() ? nullptr : r.front();
}

// ---- services ----

void panel_host::record(const char* service, const void* target, int32_t argument, const void* extra) {
    calls_.push_back(service_call{service, target, argument, extra});
}

// Counts every element of the tree, hidden ones included.
int32_t panel_host::service_query(element_header* root) {
    record("element_list_query", root);
    return static_cast<int32_t>(tree(root).size());
}

int32_t panel_host::service_install(element_header* root, int32_t argument) {
    record("element_list_install", root, argument);
    loaded_module* module = module_of(root->gauge);
    for (element_header* e : tree(root)) {
        // The image record is host-owned and its address is written into the element; installing
        // again replaces both.
        if (e->kind == element_static_image) {
            auto image = std::make_unique<image_record>();
            image->host = 0;
            image->size = picture_size(module, e->resource_id);
            reinterpret_cast<static_image_element*>(e)->image = image.get();
            images_[e] = std::move(image);
        } else if (e->kind == element_string) {
            auto* s = reinterpret_cast<string_element*>(e);
            // A negative char_count is treated as 0. The buffer holds char_count + 1 zeros, so the
            // text stays null-terminated, e.g. 8 characters get 9 bytes.
            int32_t count = s->char_count > 0 ? s->char_count : 0;
            auto& buffer = text_buffers_[e];
            buffer.assign(static_cast<size_t>(count) + 1, '\0');
            s->text = buffer.data();
        }
    }
    return 1;
}

int32_t panel_host::service_initialize(element_header* root) {
    record("element_list_initialize", root);
    return 1;
}

int32_t panel_host::service_update(element_header* root) {
    record("element_list_update", root);
    // Each element's records are refreshed from the store before its callback runs, so callbacks
    // see the current token values.
    for (element_header* e : tree(root)) {
        element_values& out = values_[e];
        if (e->kind == element_string) {
            auto* s = reinterpret_cast<string_element*>(e);
            for (module_var& v : s->vars) {
                v.value = get(v.token);
            }
            // A string's callback gets the first variable's f64 and its result becomes values[0];
            // the text is copied from the buffer after the callback has run.
            if (s->callback != nullptr && s->text != nullptr) {
                out.values[0] = s->callback(s->vars[0].value.f64);
                out.text = s->text;
            } else {
                out.values[0] = s->vars[0].value.f64;
            }
            continue;
        }
        int index = 0;
        for (auto [var, callback] : element_records(e)) {
            var->value = get(var->token);
            // Without a callback the raw f64 is kept; index follows element_records, so at most
            // three values are written.
            out.values[index++] = callback != nullptr ? callback(var) : var->value.f64;
        }
    }
    return 1;
}

int32_t panel_host::service_generate(element_header* root, int32_t phase) {
    record("element_list_generate", root, phase);
    return 1;
}

// Remembers the last root each header plotted; plotted_root returns it.
int32_t panel_host::service_plot(element_header* root) {
    record("element_list_plot", root);
    if (root != nullptr) {
        plotted_[root->gauge] = root;
    }
    return 1;
}

int32_t panel_host::service_kill(element_header* root) {
    record("element_list_kill", root);
    // The element pointers are cleared as their storage is freed, so the module never keeps a
    // pointer into a freed record; last values stay in values_.
    for (element_header* e : tree(root)) {
        if (e->kind == element_static_image) {
            reinterpret_cast<static_image_element*>(e)->image = nullptr;
            images_.erase(e);
        } else if (e->kind == element_string) {
            reinterpret_cast<string_element*>(e)->text = nullptr;
            text_buffers_.erase(e);
        }
    }
    return 1;
}

int32_t panel_host::service_mouse_install(mouse_rect* list, gauge_header* gauge, point* size) {
    record("mouse_list_install", list, 0, size);
    (void)gauge;
    // Only the list's first row is checked: a region of zero size takes the size passed in, e.g.
    // {120, 80}; rows with a size of their own keep it.
    if (list != nullptr && list->kind == mouse_region && size != nullptr && list->width == 0 && list->height == 0) {
        list->width = size->x;
        list->height = size->y;
    }
    return 1;
}

int32_t panel_host::service_mouse_register(mouse_rect* list, gauge_header* gauge) {
    record("mouse_list_register", list);
    // One list per header; a second register replaces the first.
    mouse_lists_[gauge] = list;
    return 1;
}

int32_t panel_host::service_mouse_unregister(mouse_rect* list, gauge_header* gauge) {
    record("mouse_list_unregister", list);
    auto it = mouse_lists_.find(gauge);
    // Only the list currently registered for the gauge is removed; any other is ignored.
    if (it != mouse_lists_.end() && it->second == list) {
        mouse_lists_.erase(it);
    }
    return 1;
}

int32_t panel_host::service_trigger_key_event(uint32_t id, int32_t value) {
    record("trigger_key_event", nullptr, value);
    // The event is stored before the key rule runs, so the rule sees it and may change the store
    // in response.
    keys_.push_back(key_event{frame_, id, value});
    if (key_rule_) {
        key_rule_(id, value, *this);
    }
    return 1;
}

int32_t panel_host::service_initialize_var(module_var* var) {
    record("initialize_var", var);
    registered_.push_back(var);
    variable_owner_[var] = installing_;
    // The record is filled right away, so its value is current before the first update.
    var->value = get(var->token);
    return 1;
}

int32_t panel_host::service_lookup_var(module_var* var) {
    record("lookup_var", var);
    var->value = get(var->token);
    return 1;
}

// ---- mouse ----

const mouse_rect* panel_host::mouse_list(const placed_gauge* gauge) const {
    auto it = mouse_lists_.find(gauge->header);
    return it != mouse_lists_.end() ? it->second : nullptr;
}

bool panel_host::click(placed_gauge* gauge, int32_t x, int32_t y) {
    // A click ends any drag first, so a following drag picks its row afresh.
    release();
    return mouse_event(gauge, x, y, mouse_click);
}

bool panel_host::repeat(placed_gauge* gauge, int32_t x, int32_t y) {
    return mouse_event(gauge, x, y, mouse_repeat);
}

bool panel_host::drag(placed_gauge* gauge, int32_t x, int32_t y) {
    return mouse_event(gauge, x, y, mouse_drag);
}

void panel_host::release() {
    drag_gauge_ = nullptr;
    drag_row_ = nullptr;
}

// A drag in progress on this gauge goes to its remembered row and origin wherever the pointer is.
// Otherwise rows are walked in order: a region opens a new origin relative to the enclosing one,
// and a child row that holds the point and takes the event wins at once. A region's own hit is
// kept as a fallback and taken only at its region_end. Example: region at (10,10) sized 100x50
// holding a child at (5,5) sized 20x20 (absolute 15..34): (20,20) goes to the child, (60,30) to
// the region.
bool panel_host::mouse_event(placed_gauge* gauge, int32_t x, int32_t y, uint32_t event) {
    auto act = [&](const mouse_rect* row, point origin) {
        // The first drag records the row and its origin; later drags follow that row.
        if (event == mouse_drag) {
            drag_gauge_ = gauge;
            drag_row_ = row;
            drag_origin_ = origin;
        }
        // A row with a key event sends it with value 0 instead of calling its callback; a callback
        // gets the position relative to the row's origin.
        if (row->key_event != 0) {
            service_trigger_key_event(row->key_event, 0);
        } else if (row->callback != nullptr) {
            mouse_position position{x - origin.x, y - origin.y};
            row->callback(&position, event);
        }
        return true;
    };
    if (event == mouse_drag && drag_gauge_ == gauge && drag_row_ != nullptr) {
        return act(drag_row_, drag_origin_);
    }
    const mouse_rect* list = mouse_list(gauge);
    if (list == nullptr) {
        return false;
    }
    struct open_region {
        point origin;
        const mouse_rect* fallback;
    };
    std::vector<open_region> regions;
    auto takes = [event](const mouse_rect* row) {
        return (row->flags & event) != 0 && (row->key_event != 0 || row->callback != nullptr);
    };
    for (const mouse_rect* row = list; row->kind != mouse_list_end; ++row) {
        point base = regions.empty() ? point{0, 0} : regions.back().origin;
        if (row->kind == mouse_region) {
            point origin{base.x + row->x, base.y + row->y};
            bool hit = inside(x, y, origin.x, origin.y, row->width, row->height) && takes(row);
            regions.push_back(open_region{origin, hit ? row : nullptr});
        } else if (row->kind == mouse_child) {
            point origin{base.x + row->x, base.y + row->y};
            if (inside(x, y, origin.x, origin.y, row->width, row->height) && takes(row)) {
                return act(row, origin);
            }
        } else if (row->kind == mouse_region_end) {
            // A region_end with no open region, or an unknown row kind, stops the walk with no
            // taker.
            if (regions.empty()) {
                break;
            }
            open_region closed = regions.back();
            regions.pop_back();
            if (closed.fallback != nullptr) {
                return act(closed.fallback, closed.origin);
            }
        } else {
            break;
        }
    }
    return false;
}

// ---- master module ----

bool panel_host::master_create() {
    // Already mapped counts as success, so repeated calls keep one mapping.
    if (master_ != nullptr) {
        return true;
    }
    return master_map(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, master_block_size, master_block_name));
}

bool panel_host::master_map(void* mapping) {
    // A null handle means the create or open call failed; a handle whose view cannot be mapped is
    // closed, so no handle outlives a failure.
    if (mapping == nullptr) {
        return false;
    }
    void* view = MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0);
    if (view == nullptr) {
        CloseHandle(mapping);
        return false;
    }
    master_mapping_ = mapping;
    master_ = static_cast<master_block*>(view);
    return true;
}

bool panel_host::master_open() {
    if (master_ != nullptr) {
        return true;
    }
    return master_map(OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, master_block_name));
}

void panel_host::master_close() {
    // The view is unmapped before its mapping handle is closed, and both pointers are reset so
    // later reads and writes throw.
    if (master_ != nullptr) {
        UnmapViewOfFile(master_);
        CloseHandle(master_mapping_);
        master_ = nullptr;
        master_mapping_ = nullptr;
    }
}

void panel_host::master_write(uint32_t offset, int32_t value) {
    // offset is in bytes and must be 4-aligned and inside the block; offset 8 writes int32 word 2.
    if (master_ == nullptr || offset % 4 != 0 || offset >= master_block_size) {
        throw std::logic_error("panel_host: master_write without a block or outside it");
    }
    reinterpret_cast<int32_t*>(master_)[offset / 4] = value;
}

int32_t panel_host::master_read(uint32_t offset) const {
    // Same rule as master_write: a byte offset, 4-aligned and inside the block, read as int32 word
    // offset / 4.
    if (master_ == nullptr || offset % 4 != 0 || offset >= master_block_size) {
        throw std::logic_error("panel_host: master_read without a block or outside it");
    }
    return reinterpret_cast<const int32_t*>(master_)[offset / 4];
}

}  // namespace host
