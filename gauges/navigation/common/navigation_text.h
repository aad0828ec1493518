// Routines that more than one navigation instrument uses: the full turn added to a negative angle,
// and text that must fit a string element's characters.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"
#include "framework/numeric.h"

namespace navigation {

// A negative angle (strictly below 0) gets a full turn added, written back into the record.
// Angles of 360 or more stay as they are.
inline double add_turn_if_negative(module_var* var) {
    if (var->value.f64 < 0.0) {
        var->value.f64 = var->value.f64 + 360.0;
    }
    return var->value.f64;
}

// Writes text into a string element. Text longer than the element's character count would show
// a cut number, which reads as a wrong value: the element shows `too_long` instead.
inline void write_fitting_text(string_element* element, const char* text, const char* too_long) {
    int32_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    write_element_text(element->text, element->char_count, length <= element->char_count ? text : too_long);
}

// The buffer that wsprintfA formats into: it writes at most 1024 characters.
constexpr int32_t format_buffer_size = 1025;

}  // namespace navigation
