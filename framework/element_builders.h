// Builders for the parts every gauge's element records share: a variable record and an element
// header. Fields that belong to the host stay 0.
#pragma once

#include <cstdint>

#include "framework/gauge_module.h"
#include "framework/layout.h"

namespace element_builders {

constexpr module_var var_of(int32_t token) {
    return {token, {0, 0}, {0.0}, {0, 0}};
}

// An element of this module's gauge at `at`, with its offset point, flags, children and failures.
constexpr element_header header_of(int32_t kind, int32_t resource_id, gauge_layout::place at,
                                   gauge_layout::place offset, uint32_t image_flags, element_header** next,
                                   failure_row* failures) {
    return {kind,
            resource_id,
            {at.x, at.y},
            {0, 0},
            {offset.x, offset.y},
            &module_gauge_header,
            0,
            next,
            failures,
            image_flags,
            0,
            0};
}

}  // namespace element_builders
