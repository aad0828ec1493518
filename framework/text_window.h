// Text windows. Every string element shows its value's text only where that text fits the
// element's character count and stands for the value; otherwise it shows dashes within its count.
// A cut-off number, "nan", "inf" or a sign inside the digits would read as a wrong value.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"
#include "framework/numeric.h"
#include "platform/win32.h"

// The buffer that wsprintfA formats into: it writes at most 1024 characters.
constexpr int32_t format_buffer_size = 1025;

// The integer part of v (truncated toward zero) where it lies in the int32 range. NaN, infinities
// and values outside the range give false and leave *part alone: the range is checked before the
// conversion, which would otherwise be undefined.
inline bool int32_part(double v, int32_t* part) {
    if (!has_int32_part(v)) {
        return false;
    }
    *part = static_cast<int32_t>(v);
    return true;
}

// Shows the window's dashes: `dashes` cut to the character count, or one dash per character where
// the window has no pattern of its own.
inline void show_dashes(string_element* window, const char* dashes) {
    if (dashes != nullptr) {
        write_element_text(window->text, window->char_count, dashes);
        return;
    }
    char line[format_buffer_size];
    int32_t n = 0;
    while (n < window->char_count && n < format_buffer_size - 1) {
        line[n++] = '-';
    }
    line[n] = '\0';
    write_element_text(window->text, window->char_count, line);
}

// Shows text where it fits the window's character count, the window's dashes otherwise.
inline void show_text(string_element* window, const char* text, const char* dashes) {
    int32_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    if (length <= window->char_count) {
        write_element_text(window->text, window->char_count, text);
    } else {
        show_dashes(window, dashes);
    }
}

// Shows the integer part of value in format (one int conversion, as wsprintfA takes it) where the
// part exists in 32 bits and its text fits the window; the window's dashes otherwise.
inline void show_int32_text(string_element* window, const char* format, double value, const char* dashes) {
    int32_t n = 0;
    if (!int32_part(value, &n)) {
        show_dashes(window, dashes);
        return;
    }
    char text[format_buffer_size];
    wsprintfA(text, format, n);
    show_text(window, text, dashes);
}
