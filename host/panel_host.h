// The stand-in host: plays the flight simulator for the gauge modules, on Linux (shared objects,
// dlopen) and under wine (the real .gau files, LoadLibrary).
//
// Choices where the host's inner working is ours:
// - One host per process. The services carry no context, so they reach the host through a
//   process-wide pointer; a second host while one lives is refused.
// - element_list_query returns the number of elements in the tree (hidden ones included);
//   element_list_generate and element_list_plot return 1 after walking the tree.
// - element_list_install loads the root's picture size from the module's bitmaps (Linux: the
//   generated BMP files of the module; Windows: its BITMAP resource) into an image record the host
//   owns, and stores its address in the root's image pointer.
// - The variable store keeps 8 bytes per token; tokens never set read as 0. An element's records
//   are filled from the store before its callback runs, tokens 0 and 1 included.
// - Mouse rows are hit-tested in list order; the first row whose rectangle holds the point and
//   whose flags take the event wins, except that a region gives way to the rows inside it. A drag
//   stays with the row where the button went down, wherever the pointer is.
// - Key events are recorded as (frame, id, value); a test may add a rule that acts on the store.
// - Unused service slots abort with a message naming the slot.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/gauge_records.h"
#include "framework/master_block.h"
#include "framework/panels.h"

namespace host {

struct key_event {
    uint64_t frame;
    uint32_t id;
    int32_t value;
};

// One call of a service, for tests: the service's name, the record it was called on and its
// 32-bit argument (0 where it has none).
struct service_call {
    std::string service;
    const void* target;
    int32_t argument;
    const void* extra = nullptr;  // mouse_list_install: the size pointer it was given
};

struct loaded_module;
struct placed_gauge;

// What the host keeps of an element after an update: the values it would draw with (one per
// variable record, in the kind's order) and, for strings, the text.
struct element_values {
    double values[3] = {0, 0, 0};
    std::string text;
};

class panel_host {
 public:
    // module_dir holds the built modules; art_dir the generated pictures (Linux).
    explicit panel_host(std::string module_dir = default_module_dir(), std::string art_dir = default_art_dir());
    ~panel_host();
    panel_host(const panel_host&) = delete;
    panel_host& operator=(const panel_host&) = delete;

    static std::string default_module_dir();
    static std::string default_art_dir();

    // Modules. load finds "<name>.so" (Linux) or "<name>.gau" (Windows) in the module folder,
    // checks Linkage, binds the services and calls module init. unload calls module deinit and
    // unloads it, which resets its words.
    loaded_module* load(const std::string& module_name);
    void unload(loaded_module* module);
    const gauge_header* header(const loaded_module* module) const;
    const linkage_record* linkage(const loaded_module* module) const;
    const import_table_record* import_table(const loaded_module* module) const;

    // Gauges. place runs install and initialize; the routines below call one routine each.
    placed_gauge* place(loaded_module* module, int32_t install_argument = 0);
    int32_t query(placed_gauge* gauge);
    void install(placed_gauge* gauge, int32_t argument);
    void initialize(placed_gauge* gauge);
    void update(placed_gauge* gauge);
    int32_t generate(placed_gauge* gauge, int32_t phase);
    int32_t draw(placed_gauge* gauge);
    void kill(placed_gauge* gauge);
    // One frame: every live gauge is updated, generated and drawn; the frame counter advances.
    void frame();
    uint64_t frame_number() const { return frame_; }

    // Variable store.
    void set_f64(int32_t token, double value);
    void set_i32(int32_t token, int32_t value);
    var_value get(int32_t token) const;
    // Standalone records registered with initialize_var, in order.
    const std::vector<module_var*>& registered_variables() const { return registered_; }

    // Elements, in drawing order, of the list whose root is given (hidden elements included).
    static std::vector<element_header*> tree(element_header* root);
    // An element's variable records and their callbacks, in the kind's order (none for static
    // images and strings).
    static std::vector<std::pair<module_var*, element_callback>> element_records(element_header* element);
    static bool hidden(const element_header* element) { return (element->image_flags & image_hidden) != 0; }
    // What the last update gave the element; absent if its list has not been updated.
    const element_values* values(const element_header* element) const;
    // The roots a gauge's header names.
    static std::vector<element_header*> roots(const gauge_header* header);

    // Mouse. Positions are in gauge pixels. Returns true when a row took the event.
    bool click(placed_gauge* gauge, int32_t x, int32_t y);
    bool repeat(placed_gauge* gauge, int32_t x, int32_t y);
    bool drag(placed_gauge* gauge, int32_t x, int32_t y);  // the first drag after a click picks the row
    void release();                                        // ends a drag
    // The registered mouse list of a gauge (null when none).
    const mouse_rect* mouse_list(const placed_gauge* gauge) const;

    // Key events, in order.
    const std::vector<key_event>& key_events() const { return keys_; }
    void clear_key_events() { keys_.clear(); }
    using key_rule = std::function<void(uint32_t id, int32_t value, panel_host& host)>;
    void set_key_rule(key_rule rule) { key_rule_ = std::move(rule); }

    // Services called, in order.
    const std::vector<service_call>& service_calls() const { return calls_; }
    void clear_service_calls() { calls_.clear(); }

    // The outside master module: creates or opens "mm_master" and writes its words between frames.
    bool master_create();  // creates (or opens, if it exists) the block
    bool master_open();    // opens an existing block
    void master_close();
    bool master_present() const { return master_ != nullptr; }
    void master_write(uint32_t offset, int32_t value);
    int32_t master_read(uint32_t offset) const;

    // Service entry points (reached through the process's host).
    int32_t service_query(element_header* root);
    int32_t service_install(element_header* root, int32_t argument);
    int32_t service_initialize(element_header* root);
    int32_t service_update(element_header* root);
    int32_t service_generate(element_header* root, int32_t phase);
    int32_t service_plot(element_header* root);
    int32_t service_kill(element_header* root);
    int32_t service_mouse_install(mouse_rect* list, gauge_header* gauge, point* size);
    int32_t service_mouse_register(mouse_rect* list, gauge_header* gauge);
    int32_t service_mouse_unregister(mouse_rect* list, gauge_header* gauge);
    int32_t service_trigger_key_event(uint32_t id, int32_t value);
    int32_t service_initialize_var(module_var* var);
    int32_t service_lookup_var(module_var* var);

    // Picture sizes of a module's bitmaps by resource id ({0, 0} when missing).
    point picture_size(const loaded_module* module, int32_t resource_id) const;
    // The generated picture file of a module's bitmap (Linux: the host loads them by id).
    std::string picture_file(const loaded_module* module, int32_t resource_id) const;
    const std::string& module_name(const loaded_module* module) const;

    // A placed gauge's module and header, and the root of the list it last plotted (its first root
    // until it plots).
    loaded_module* module(const placed_gauge* gauge) const;
    const gauge_header* header(const placed_gauge* gauge) const;
    element_header* plotted_root(const placed_gauge* gauge) const;

 private:
    bool master_map(void* mapping);  // maps a view of the block's mapping handle, or closes it
    bool mouse_event(placed_gauge* gauge, int32_t x, int32_t y, uint32_t event);
    loaded_module* module_of(const gauge_header* gauge) const;
    void record(const char* service, const void* target, int32_t argument = 0, const void* extra = nullptr);

    std::string module_dir_;
    std::string art_dir_;
    PANELS table_{};
    std::vector<std::unique_ptr<loaded_module>> modules_;
    std::vector<std::unique_ptr<placed_gauge>> gauges_;
    std::map<int32_t, var_value> store_;
    std::vector<module_var*> registered_;
    std::map<module_var*, loaded_module*> variable_owner_;
    loaded_module* installing_ = nullptr;
    std::map<const element_header*, element_values> values_;
    std::map<const element_header*, std::unique_ptr<image_record>> images_;
    std::map<const element_header*, std::vector<char>> text_buffers_;
    std::map<const gauge_header*, mouse_rect*> mouse_lists_;
    std::map<const gauge_header*, element_header*> plotted_;
    std::vector<key_event> keys_;
    key_rule key_rule_;
    std::vector<service_call> calls_;
    uint64_t frame_ = 0;
    void* master_mapping_ = nullptr;
    master_block* master_ = nullptr;
    // The row a drag is following: gauge, row, and the row's origin on the gauge.
    const placed_gauge* drag_gauge_ = nullptr;
    const mouse_rect* drag_row_ = nullptr;
    point drag_origin_{0, 0};
};

// The host that services calls reach (null while none lives).
panel_host* current_host();

}  // namespace host
