// The gauge-test kit: one module's gauge driven through the stand-in host, the same in both builds
// (Linux shared objects under the sanitizers, and the real .gau files under wine).
//
// - driver: a module's gauge on a host: loads and places it, steps it, finds its elements by
//   index, kind, bitmap and position, reads what the host last drew them with, reads and writes
//   master-block words, clicks, repeats and drags on its mouse rows, and reads the key events and
//   service calls the host recorded.
// - bench: a driver on a host of its own (one host per process at a time).
// - gauge_test: the fixture of a gauge's tests, a bench made fresh for every test. A gauge's own
//   fixture derives from it and keeps only what is particular to the gauge: its element indices
//   and tokens, its named lookups and its scenario helpers.
//
// The record checks (element chains, needle tables, failure lists, mouse rows) are in
// record_checks.h, the working folder of an executable in working_folder.h, and the reads of
// rendered frames (Linux) in frames.h.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/master_block.h"
#include "host/panel_host.h"

namespace kit {

// Key events as (id, value), in the order raised.
using raised = std::vector<std::pair<uint32_t, int32_t>>;

// ---- reading a host ----

// The key events the host recorded.
raised events_of(const host::panel_host& h);
// `one` repeated `n` times.
raised times(const raised& one, int n);
// The services called, by name, in order.
std::vector<std::string> service_names(const host::panel_host& h);
// The tokens of the standalone records registered with initialize_var, in order.
std::vector<int32_t> registered_tokens(const host::panel_host& h);
// Every word of the master block, in order.
std::vector<int32_t> block_words(const host::panel_host& h);
#if !defined(_WIN32)
// Linux: how many entries of the platform stand-in's call log start with `prefix`.
int logged_calls(const std::string& prefix);
#endif

// ---- finding elements ----

// The elements of a gauge's list number `root`, and of all its lists in turn (the day list first),
// in drawing order.
std::vector<element_header*> list_of(const gauge_header* header, size_t root = 0);
std::vector<element_header*> elements_of(const gauge_header* header);

// What to look for among a gauge's elements: a field left at its default matches every element.
constexpr int32_t any = INT32_MIN;
struct match {
    int32_t kind = any;
    int32_t bitmap = any;
    std::optional<point> position = std::nullopt;
};

// The elements that match, in drawing order over all lists; the first of them (null when none).
std::vector<element_header*> find_all(const gauge_header* header, const match& m);
element_header* find(const gauge_header* header, const match& m);

// ---- driving a gauge ----

class driver {
 public:
    explicit driver(host::panel_host& h) : host_(h) {}

    // The module and its gauge. place loads the module and places its gauge (install, then
    // initialize), load and place_gauge do one each; reload unloads the module and places it again
    // from a fresh load; kill and place_again (install and initialize again, in the same load) keep
    // the placed gauge.
    void place(const std::string& module, int32_t install_argument = 0);
    void load(const std::string& module);
    void place_gauge(int32_t install_argument = 0);
    void reload();
    void kill();
    void place_again();
    bool live() const { return live_; }
    void kill_if_live();
    // Updates of this gauge alone; frames of every live gauge (update, generate, draw).
    void update(int times = 1);
    void frame(int times = 1);

    // Elements. element(i) counts over all lists in drawing order, element(root, i) in one list.
    const gauge_header* header() const;
    std::vector<element_header*> roots() const;
    std::vector<element_header*> list(size_t root) const;
    std::vector<element_header*> elements() const;
    element_header* element(size_t index) const;
    element_header* element(size_t root, size_t index) const;
    template <typename T>
    T* as(size_t index) const {
        return reinterpret_cast<T*>(element(index));
    }
    element_header* find(const match& m) const { return kit::find(header(), m); }
    std::vector<element_header*> find_all(const match& m) const { return kit::find_all(header(), m); }

    // What the last update gave an element: its values (one per variable record, in the kind's
    // order: needles and icons their value; sliders x, y; sprites x, y, rotation) and, for strings,
    // its text. An element the host has not updated fails the test.
    static bool hidden(const element_header* e) { return host::panel_host::hidden(e); }
    bool hidden(size_t index) const { return hidden(element(index)); }
    static bool visible(const element_header* e) { return !hidden(e); }
    bool visible(size_t index) const { return !hidden(index); }
    const host::element_values& values(const element_header* e) const;
    double value(const element_header* e, int k = 0) const { return values(e).values[k]; }
    double value(size_t index, int k = 0) const { return value(element(index), k); }
    std::string text(const element_header* e) const { return values(e).text; }
    std::string text(size_t index) const { return text(element(index)); }

    // The master block, as the master module: create (or open) it and write the given words;
    // read and write words by offset.
    bool create_block(std::initializer_list<std::pair<size_t, int32_t>> words = {});
    void write_word(size_t offset, int32_t value);
    int32_t read_word(size_t offset) const;
    std::vector<int32_t> block_words() const { return kit::block_words(host_); }

    // Mouse, in gauge pixels; true when a row took the event. A box is clicked at its centre.
    const mouse_rect* mouse_list() const { return host_.mouse_list(gauge_); }
    const mouse_rect* row(int number) const { return mouse_list() + (number - 1); }  // rows from 1
    bool click(int32_t x, int32_t y) { return host_.click(gauge_, x, y); }
    template <typename Box>
    requires requires(const Box& b) { b.width + b.height; }
    bool click(const Box& b) { return click(b.x + b.width / 2, b.y + b.height / 2); }
    bool repeat(int32_t x, int32_t y) { return host_.repeat(gauge_, x, y); }
    bool drag(int32_t x, int32_t y) { return host_.drag(gauge_, x, y); }
    // Presses at the first point and drags through the others: the drag stays with the row under
    // the first.
    void drag_through(const std::vector<std::pair<int32_t, int32_t>>& points);

    // Key events and services since the host's log was last cleared; take_events clears it. The
    // events that one click (one repeat) at a point raises, the log cleared first.
    raised events() const { return events_of(host_); }
    raised take_events();
    raised events_of_click(int32_t x, int32_t y);
    raised events_of_repeat(int32_t x, int32_t y);
    std::vector<std::string> services() const { return service_names(host_); }
    std::vector<int32_t> registered_tokens() const { return kit::registered_tokens(host_); }

    host::panel_host& host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;

 private:
    bool live_ = false;
};

namespace detail {
struct owned_host {
    host::panel_host owned_host_;
};
}  // namespace detail

// A driver with a host of its own.
class bench : private detail::owned_host, public driver {
 public:
    bench() : driver(owned_host_) {}
    bench(const bench&) = delete;
    bench& operator=(const bench&) = delete;
};

// The fixture of a gauge's tests: a fresh bench for every test.
class gauge_test : public ::testing::Test, public bench {};

}  // namespace kit
