// Routines that more than one navigation instrument uses: the full turn added to a negative angle.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace navigation {

// A negative angle (strictly below 0) gets a full turn added, written back into the record.
// Angles of 360 or more stay as they are.
inline double add_turn_if_negative(module_var* var) {
    if (var->value.f64 < 0.0) {
        var->value.f64 = var->value.f64 + 360.0;
    }
    return var->value.f64;
}

}  // namespace navigation
