// What the whole-panel tests share: the module names a build passes them, and what a placed
// module's gauge reads.
#pragma once

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/panel_host.h"

inline std::vector<std::string> module_names(const char* comma_separated) {
    std::vector<std::string> out;
    std::istringstream list(comma_separated);
    for (std::string name; std::getline(list, name, ',');) {
        if (!name.empty()) {
            out.push_back(name);
        }
    }
    return out;
}

// Every element of a module's gauge, over all its lists, in drawing order.
inline std::vector<element_header*> all_elements(const host::panel_host& h, const host::loaded_module* module) {
    std::vector<element_header*> out;
    for (element_header* root : host::panel_host::roots(h.header(module))) {
        for (element_header* e : host::panel_host::tree(root)) {
            out.push_back(e);
        }
    }
    return out;
}

// The tokens of the variables a placed module's gauge reads through its records: those of its
// elements (string windows' too) and its standalone records.
inline std::set<int32_t> record_tokens(const host::panel_host& h, const host::loaded_module* module) {
    std::set<int32_t> tokens;
    for (element_header* e : all_elements(h, module)) {
        for (auto [var, callback] : host::panel_host::element_records(e)) {
            tokens.insert(var->token);
        }
        if (e->kind == element_string) {
            for (const module_var& v : reinterpret_cast<string_element*>(e)->vars) {
                tokens.insert(v.token);
            }
        }
    }
    for (const module_var* v : h.registered_variables()) {
        tokens.insert(v->token);
    }
    return tokens;
}
