// Conversions and text helpers that every gauge's callbacks use.
#pragma once

#include <cstdint>

// Whether value, truncated toward zero, lies in the int32 range: false for NaN and infinities.
inline bool has_int32_part(double value) {
    return value > -2147483649.0 && value < 2147483648.0;
}

// Truncates toward zero to a 32-bit integer. NaN, infinities and values outside the int32 range
// give INT32_MIN, as the x86 conversion instruction does; the plain cast would be undefined.
inline int32_t trunc_to_int32(double value) {
    if (!has_int32_part(value)) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

// Copies text into a string element's buffer: at most char_count characters and the terminating
// zero, whatever the length of the source. A null buffer or a count below 0 writes nothing.
inline void write_element_text(char* buffer, int32_t char_count, const char* text) {
    if (buffer == nullptr || char_count < 0) {
        return;
    }
    int32_t n = 0;
    if (text != nullptr) {
        while (n < char_count && text[n] != '\0') {
            buffer[n] = text[n];
            ++n;
        }
    }
    buffer[n] = '\0';
}
