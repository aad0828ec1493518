// Helpers for driving the fixture gauge through the stand-in host.
#pragma once

#include <string>
#include <vector>

#include "host/panel_host.h"
#include "tests/fixture_gauge/fixture_ids.h"

namespace fixture {

// The first element with the picture id in the gauge's lists (day list first).
inline element_header* element(const gauge_header* header, int32_t resource_id) {
    for (element_header* root : host::panel_host::roots(header)) {
        for (element_header* e : host::panel_host::tree(root)) {
            if (e->resource_id == resource_id) {
                return e;
            }
        }
    }
    return nullptr;
}

// The services called, by name, in order.
inline std::vector<std::string> service_names(const host::panel_host& h) {
    std::vector<std::string> names;
    for (const auto& call : h.service_calls()) {
        names.push_back(call.service);
    }
    return names;
}

// The key events recorded, as (id, value) pairs.
inline std::vector<std::pair<uint32_t, int32_t>> keys(const host::panel_host& h) {
    std::vector<std::pair<uint32_t, int32_t>> out;
    for (const auto& k : h.key_events()) {
        out.emplace_back(k.id, k.value);
    }
    return out;
}

}  // namespace fixture
