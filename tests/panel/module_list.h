// The module names a build passes to the whole-panel tests, as one comma-separated list.
#pragma once

#include <sstream>
#include <string>
#include <vector>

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
