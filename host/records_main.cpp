// panel_records: prints, field by field, the records the host walks in each module, so that two
// builds of the modules can be compared with diff.
//   panel_records [--modules DIR] [modules...]   (default: every module of this build)
//
// For each module: Linkage, the gauge header, every element reachable from the header's roots in
// tree order (every field of its kind), and, after the gauge is placed, its mouse list and the
// variables it registered. Addresses never appear: a pointer prints as what it names ("element
// #n", "list L2 [#3 #4]", "failures F1 {...}", "table T1 {...}") and code as "code Cn", numbered
// in order of first appearance, so that two records sharing a table, a list or a callback show the
// same name. Doubles print exactly (%a). The element records are printed as the module left them
// at load, before the host fills anything.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/panel_host.h"
#include "panel_modules.h"

namespace {

// Names pointers by kind and order of first appearance.
class identities {
 public:
    // Returns "null" for a null pointer. Otherwise it looks p up in its prefix's own table, and on
    // first sight names it prefix plus the table's size plus one: a third new pointer under "L"
    // becomes "L3", and a pointer met again gets back its old name. Numbering follows the order of
    // calls, so the order in which things are printed fixes the names.
    std::string name(const char* prefix, const void* p) {
        if (p == nullptr) {
            return "null";
        }
        auto& table = names_[prefix];
        auto it = table.find(p);
        if (it != table.end()) {
            return it->second;
        }
        std::string n = std::string(prefix) + std::to_string(table.size() + 1);
        table.emplace(p, n);
        return n;
    }

 private:
    // Keyed by the prefix's text rather than its address, then by pointer; each prefix counts from
    // 1 on its own, so C1 and L1 can coexist.
    std::map<std::string, std::map<const void*, std::string>> names_;
};

// Lowercase hex with no leading zeros; 16 bytes hold "0x", eight digits and the terminator.
std::string hex(uint32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "0x%x", v);
    return buffer;
}

// %a prints the double's exact binary value, so doubles that differ only in their last bit print
// differently, which a rounded decimal could hide.
std::string real(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%a", v);
    return buffer;
}

// The array's length comes from its type, so every word is printed: {1, 0x20} gives "[0x1 0x20]".
template <size_t n>
std::string words(const uint32_t (&w)[n]) {
    std::string out = "[";
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            out.push_back(' ');
        }
        out.append(hex(w[i]));
    }
    out.push_back(']');
    return out;
}

// One dumper per module, so names restart at 1 for each module. header_and_elements must run
// before variables, because element() fills var_owner_. Since all names come from one identities,
// a callback printed in an element and met again in the mouse list keeps the same Cn.
class dumper {
 public:
    explicit dumper(const gauge_header* header) : header_(header) {}

    void header_and_elements(const linkage_record* linkage) {
        // Named one by one, in field order: the order of a call's arguments is unspecified.
        const std::string init = code(reinterpret_cast<const void*>(linkage->module_init));
        const std::string deinit = code(reinterpret_cast<const void*>(linkage->module_deinit));
        // Of the gauges array, only whether the first entry is this header and whether the second
        // is null are shown, never an address.
        std::printf("linkage: id %s init %s deinit %s zero %s gauges [%s %s]\n", hex(linkage->module_id).c_str(),
                    init.c_str(), deinit.c_str(), words(linkage->zero).c_str(),
                    linkage->gauges[0] == header_ ? "header" : "other",
                    linkage->gauges[1] == nullptr ? "null" : "non-null");
        const gauge_header* h = header_;
        std::printf("header: version %s name \"%s\" size_word %s zero_a %s zero_b %s\n", hex(h->version).c_str(),
                    h->name != nullptr ? h->name : "(null)", hex(h->size_word).c_str(), hex(h->zero_a).c_str(),
                    words(h->zero_b).c_str());
        // Code names are given in this fixed order after init and deinit. A null routine prints
        // "null" and uses up no number.
        const std::pair<const char*, const void*> routines[] = {
            {"query", reinterpret_cast<const void*>(h->query)},
            {"install", reinterpret_cast<const void*>(h->install)},
            {"initialize", reinterpret_cast<const void*>(h->initialize)},
            {"update", reinterpret_cast<const void*>(h->update)},
            {"generate", reinterpret_cast<const void*>(h->generate)},
            {"draw", reinterpret_cast<const void*>(h->draw)},
            {"kill", reinterpret_cast<const void*>(h->kill)},
        };
        std::printf("  routines:");
        for (const auto& [routine, address] : routines) {
            std::printf(" %s %s", routine, code(address).c_str());
        }
        std::printf("\n");
        // Printing the roots names them first, in order (#1, #2, ...); children are named later as
        // walk reaches them.
        std::printf("  roots: %s\n", list(h->element_list).c_str());
        // A null root list is skipped. Each root starts at depth 1, and an element already met
        // elsewhere prints only as "(again)".
        for (element_header** r = h->element_list; r != nullptr && *r != nullptr; ++r) {
            walk(*r, 1);
        }
        // Full records follow the whole outline, in the order walk first met each element, one
        // record per element.
        for (element_header* e : order_) {
            element(e);
        }
    }

    // Rows are read up to and including the first row whose kind is mouse_list_end, so the end
    // row's fields are printed as well.
    void mouse_list(const mouse_rect* rows) {
        if (rows == nullptr) {
            std::printf("mouse list: none\n");
            return;
        }
        std::printf("mouse list:\n");
        for (int i = 0;; ++i) {
            const mouse_rect& m = rows[i];
            std::printf("  row %d: kind %d box %d %d %d %d cursor %d help %s flags %s key %s callback %s zero %s\n", i,
                        m.kind, m.x, m.y, m.width, m.height, m.cursor, hex(m.help_id).c_str(), hex(m.flags).c_str(),
                        hex(m.key_event).c_str(), code(reinterpret_cast<const void*>(m.callback)).c_str(),
                        hex(m.zero).c_str());
            if (m.kind == mouse_list_end) {
                break;
            }
        }
    }

    // Only entries from index `from` on are printed, which are those that placing this gauge
    // added. The owner is found by address in var_owner_, so a registered pointer that points into
    // an element record prints as e.g. "#3.var", and any other prints as "standalone".
    void variables(const std::vector<module_var*>& registered, size_t from) {
        std::printf("registered variables:\n");
        for (size_t i = from; i < registered.size(); ++i) {
            const module_var* v = registered[i];
            auto owner = var_owner_.find(v);
            std::printf("  %s (%s)\n", var(*v).c_str(),
                        owner != var_owner_.end() ? owner->second.c_str() : "standalone");
        }
    }

 private:
    // All code pointers share the "C" prefix, so one function reached from the header, an element
    // and the mouse list has one name.
    std::string code(const void* p) { return ids_.name("C", p); }

    // The empty prefix gives names such as "#1" and "#2".
    std::string element_name(const element_header* e) { return e == nullptr ? "null" : "#" + ids_.name("", e); }

    // A null-terminated list of elements, as the host reads next_element_list and the roots.
    std::string list(element_header* const* l) {
        if (l == nullptr) {
            return "null";
        }
        // The L name belongs to the array itself, so two elements sharing a next_element_list
        // print the same Ln. An empty list prints as "L1 []".
        std::string out = ids_.name("L", l) + " [";
        for (element_header* const* p = l; *p != nullptr; ++p) {
            out += (p != l ? " " : "") + element_name(*p);
        }
        return out + "]";
    }

    std::string failures(const failure_row* f) {
        if (f == nullptr) {
            return "null";
        }
        std::string out = ids_.name("F", f) + " {";
        // Rows are read up to and including the first with key 0, which ends the list: e.g. "F1
        // {(5 1 0)(0 0 0)}".
        for (const failure_row* r = f;; ++r) {
            out += "(" + std::to_string(r->key) + " " + std::to_string(r->action) + " " + std::to_string(r->zero) + ")";
            if (r->key == 0) {
                break;
            }
        }
        return out + "}";
    }

    std::string var(const module_var& v) {
        // The value is read through its f64 member and printed exactly.
        return "token " + std::to_string(v.token) + " host_a " + words(v.host_a) + " value " + real(v.value.f64) +
               " host_b " + words(v.host_b);
    }

    // Tree order: an element, then each of its children's trees; an element met again is printed
    // once, where it was first met.
    void walk(element_header* e, int depth) {
        // insert's second is false when the element was already visited. Stopping there prints a
        // shared or looping subtree only once and keeps the recursion from going on forever.
        bool again = !visited_.insert(e).second;
        std::printf("  %*s%s%s\n", depth * 2, "", element_name(e).c_str(), again ? " (again)" : "");
        if (again) {
            return;
        }
        // order_ thus holds each reachable element once, in preorder.
        order_.push_back(e);
        if (e->next_element_list != nullptr) {
            for (element_header** c = e->next_element_list; *c != nullptr; ++c) {
                walk(*c, depth + 1);
            }
        }
    }

    // Keyed by the variable's address; assigning again under the same address replaces the earlier
    // label.
    void own_var(const element_header* e, const char* field, const module_var* v) {
        var_owner_[v] = element_name(e) + "." + field;
    }

    // Prints the common header first, then casts to the record type that h.kind names. The cast
    // relies on the kind field matching the record's layout, and an unknown kind prints only the
    // header.
    void element(element_header* e) {
        const element_header& h = *e;
        std::printf("element %s: kind %d resource %d at %d %d host_a %s offset %d %d gauge %s host_b %s\n",
                    element_name(e).c_str(), h.kind, h.resource_id, h.position.x, h.position.y, words(h.host_a).c_str(),
                    h.offset.x, h.offset.y, h.gauge == header_ ? "header" : "other", hex(h.host_b).c_str());
        std::printf("  next %s failures %s flags %s root_word %s zero %s\n", list(h.next_element_list).c_str(),
                    failures(h.failure_list).c_str(), hex(h.image_flags).c_str(), hex(h.root_word).c_str(),
                    hex(h.zero).c_str());
        switch (h.kind) {
            case element_static_image: {
                auto* s = reinterpret_cast<static_image_element*>(e);
                std::printf("  image %s host %s\n", s->image == nullptr ? "null" : "non-null", words(s->host).c_str());
                break;
            }
            case element_needle: {
                auto* n = reinterpret_cast<needle_element*>(e);
                own_var(e, "var", &n->var);
                std::printf("  var %s callback %s zero %s second %d %d\n", var(n->var).c_str(),
                            code(reinterpret_cast<const void*>(n->callback)).c_str(), words(n->zero).c_str(),
                            n->second_point.x, n->second_point.y);
                std::string rows;
                // No rows are read when the table is null or row_count is zero or less; the T name
                // of a null table is "null".
                for (int32_t i = 0; n->table != nullptr && i < n->row_count; ++i) {
                    const nonlinearity_row& r = n->table[i];
                    rows += " (" + std::to_string(r.x) + " " + std::to_string(r.y) + " " + real(r.value) + " " +
                            words(r.host) + ")";
                }
                std::printf("  table %s rows %d {%s } setting %d host %s\n", ids_.name("T", n->table).c_str(),
                            n->row_count, rows.c_str(), n->setting, words(n->host).c_str());
                break;
            }
            case element_string: {
                auto* s = reinterpret_cast<string_element*>(e);
                // Each of the three variables gets its own owner label, e.g. "#2.vars[1]".
                for (int i = 0; i < 3; ++i) {
                    own_var(e, i == 0 ? "vars[0]" : i == 1 ? "vars[1]" : "vars[2]", &s->vars[i]);
                    std::printf("  vars[%d] %s\n", i, var(s->vars[i]).c_str());
                }
                std::string font;
                // Every byte of the font array is printed, with each NUL as "\0", so bytes after
                // the terminator also show up in a diff.
                for (char c : s->font) {
                    font += c == '\0' ? std::string("\\0") : std::string(1, c);
                }
                std::printf("  host %s zero_a %s callback %s text %s zero_b %s box %d %d zero_c %s\n",
                            words(s->host).c_str(), hex(s->zero_a).c_str(),
                            code(reinterpret_cast<const void*>(s->callback)).c_str(),
                            s->text == nullptr ? "null" : ids_.name("X", s->text).c_str(), hex(s->zero_b).c_str(),
                            s->box_width, s->box_height, words(s->zero_c).c_str());
                std::printf(
                    "  colours %s %s zero_d %s font \"%s\" weight %d char_set %d format %s chars %d zero_e %s\n",
                    hex(s->text_colour).c_str(), hex(s->background_colour).c_str(), words(s->zero_d).c_str(),
                    font.c_str(), s->font_weight, s->char_set, hex(s->format).c_str(), s->char_count,
                    words(s->zero_e).c_str());
                break;
            }
            case element_slider: {
                auto* s = reinterpret_cast<slider_element*>(e);
                own_var(e, "x_var", &s->x_var);
                own_var(e, "y_var", &s->y_var);
                std::printf("  x %s callback %s scale %s zero %s\n", var(s->x_var).c_str(),
                            code(reinterpret_cast<const void*>(s->x_callback)).c_str(), real(s->x_scale).c_str(),
                            hex(s->zero).c_str());
                std::printf("  y %s callback %s scale %s host %s\n", var(s->y_var).c_str(),
                            code(reinterpret_cast<const void*>(s->y_callback)).c_str(), real(s->y_scale).c_str(),
                            words(s->host).c_str());
                break;
            }
            case element_icon: {
                auto* i = reinterpret_cast<icon_element*>(e);
                own_var(e, "var", &i->var);
                std::printf("  var %s callback %s zero %s pictures %d host %s\n", var(i->var).c_str(),
                            code(reinterpret_cast<const void*>(i->callback)).c_str(), words(i->zero).c_str(),
                            i->picture_count, words(i->host).c_str());
                break;
            }
            case element_moving_image: {
                auto* m = reinterpret_cast<moving_image_element*>(e);
                own_var(e, "x_var", &m->x_var);
                own_var(e, "y_var", &m->y_var);
                std::printf("  x %s callback %s range %s %s zero %s\n", var(m->x_var).c_str(),
                            code(reinterpret_cast<const void*>(m->x_callback)).c_str(), real(m->x_min).c_str(),
                            real(m->x_max).c_str(), hex(m->zero).c_str());
                std::printf("  y %s callback %s range %s %s host %s\n", var(m->y_var).c_str(),
                            code(reinterpret_cast<const void*>(m->y_callback)).c_str(), real(m->y_min).c_str(),
                            real(m->y_max).c_str(), words(m->host).c_str());
                break;
            }
            case element_sprite: {
                auto* s = reinterpret_cast<sprite_element*>(e);
                own_var(e, "x_var", &s->x_var);
                own_var(e, "y_var", &s->y_var);
                own_var(e, "rotation_var", &s->rotation_var);
                std::printf("  x %s callback %s scale %s\n", var(s->x_var).c_str(),
                            code(reinterpret_cast<const void*>(s->x_callback)).c_str(), real(s->x_scale).c_str());
                std::printf("  y %s callback %s scale %s\n", var(s->y_var).c_str(),
                            code(reinterpret_cast<const void*>(s->y_callback)).c_str(), real(s->y_scale).c_str());
                std::printf("  rotation %s callback %s scale %s\n", var(s->rotation_var).c_str(),
                            code(reinterpret_cast<const void*>(s->rotation_callback)).c_str(),
                            real(s->rotation_scale).c_str());
                std::printf("  texture %s %s settings %d %d host %s\n", real(s->texture_scale_x).c_str(),
                            real(s->texture_scale_y).c_str(), s->setting_a, s->setting_b, words(s->host).c_str());
                break;
            }
            default:
                std::printf("  unknown kind\n");
                break;
        }
    }

    const gauge_header* header_;
    identities ids_;
    std::vector<element_header*> order_;
    std::set<const element_header*> visited_;
    std::map<const module_var*, std::string> var_owner_;
};

// Per module: load, print the header and elements as loaded, count the registered variables, place
// the gauge, print its mouse list and the variables placing added, then kill and unload. The count
// must be taken before place so that variables() sees only this gauge's registrations.
int dump(const std::string& module_dir, std::vector<std::string> modules) {
    host::panel_host h(module_dir);
    // With no names given, every module in panel_modules is dumped.
    if (modules.empty()) {
        modules.assign(std::begin(panel_modules), std::end(panel_modules));
    }
    for (const std::string& name : modules) {
        std::printf("== %s\n", name.c_str());
        auto* module = h.load(name);
        dumper d(h.header(module));
        d.header_and_elements(h.linkage(module));
        size_t registered_before = h.registered_variables().size();
        auto* gauge = h.place(module);
        d.mouse_list(h.mouse_list(gauge));
        d.variables(h.registered_variables(), registered_before);
        h.kill(gauge);
        h.unload(module);
    }
    return 0;
}

}  // namespace

// "--modules DIR" sets the module directory. Any other argument starting with '-' prints usage and
// returns 2, and so does "--modules" given last with no value. Every other argument is a module
// name. Any std::exception prints its message and returns 1.
int main(int argc, char** argv) {
    try {
        std::string module_dir = host::panel_host::default_module_dir();
        std::vector<std::string> modules;
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            if (arg == "--modules" && i + 1 < argc) {
                module_dir = argv[++i];
            } else if (!arg.empty() && arg[0] == '-') {
                std::fprintf(stderr, "usage: panel_records [--modules DIR] [modules...]\n");
                return 2;
            } else {
                modules.push_back(arg);
            }
        }
        return dump(module_dir, modules);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
