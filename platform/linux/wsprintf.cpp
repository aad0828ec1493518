// wsprintfA: the integer, character and string conversions with flags, width and precision, as
// Windows offers them (no floating point). The result is cut at 1024 characters, as there.
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/stand_in.h"
#include "platform/win32.h"

namespace {

// The output is cut to 1023 characters plus the terminating zero.
constexpr size_t wsprintf_limit = 1024;

std::string format_integer(uint32_t magnitude, bool negative, int base, bool upper, bool left, bool zero_pad, bool plus,
                           bool space, bool alternate, int width, int precision) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string body;
    do {
        // Digits are built from least to most significant, by inserting at the front. The do-while
        // makes a magnitude of 0 give "0".
        body.insert(body.begin(), digits[magnitude % base]);
        magnitude /= base;
    } while (magnitude != 0);
    if (precision >= 0) {
        // A precision of 0 with a value of 0 prints no digits at all. A larger precision pads with
        // leading zeros, so 7 with precision 3 gives "007".
        if (precision == 0 && body == "0") {
            body.clear();
        }
        while (static_cast<int>(body.size()) < precision) {
            body.insert(body.begin(), '0');
        }
    }
    std::string prefix;
    if (negative) {
        prefix = "-";
    } else if (plus) {
        prefix = "+";
    } else if (space) {
        prefix = " ";
    }
    // The 0x prefix is added only for hexadecimal with digits, so "%#x" of 0 with precision 0
    // gives nothing.
    if (alternate && base == 16 && !body.empty()) {
        prefix += upper ? "0X" : "0x";
    }
    int pad = width - static_cast<int>(prefix.size() + body.size());
    if (pad <= 0) {
        return prefix + body;
    }
    if (left) {
        return prefix + body + std::string(pad, ' ');
    }
    // The 0 flag pads between the sign and the digits, and is ignored when a precision is given.
    // For example, -42 with width 6 gives "-00042", but with precision 4 it gives " -0042".
    if (zero_pad && precision < 0) {
        return prefix + std::string(pad, '0') + body;
    }
    return std::string(pad, ' ') + prefix + body;
}

}  // namespace

extern "C" int WINAPIV wsprintfA(LPSTR buffer, LPCSTR format, ...) {
    std::string out;
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        ++p;
        bool left = false, zero_pad = false, plus = false, space = false, alternate = false;
        // Flags may come in any order and may repeat before the width.
        for (;; ++p) {
            if (*p == '-') {
                left = true;
            } else if (*p == '0') {
                zero_pad = true;
            } else if (*p == '+') {
                plus = true;
            } else if (*p == ' ') {
                space = true;
            } else if (*p == '#') {
                alternate = true;
            } else {
                break;
            }
        }
        int width = 0;
        while (*p >= '0' && *p <= '9') {
            width = width * 10 + (*p++ - '0');
        }
        int precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            while (*p >= '0' && *p <= '9') {
                precision = precision * 10 + (*p++ - '0');
            }
        }
        // A single size prefix is skipped. Every integer is taken as 32 bits either way.
        if (*p == 'l' || *p == 'h') {
            ++p;
        }
        std::string piece;
        switch (*p) {
            case 'd':
            case 'i': {
                int32_t v = va_arg(args, int32_t);
                bool negative = v < 0;
                // Negating in unsigned arithmetic keeps INT_MIN exact: 0u - 0x80000000 is
                // 0x80000000, which prints as 2147483648.
                uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
                piece = format_integer(magnitude, negative, 10, false, left, zero_pad, plus, space, false, width,
                                       precision);
                break;
            }
            case 'u':
                // The + and space flags are ignored for unsigned values.
                piece = format_integer(va_arg(args, uint32_t), false, 10, false, left, zero_pad, false, false, false,
                                       width, precision);
                break;
            case 'x':
            case 'X':
                piece = format_integer(va_arg(args, uint32_t), false, 16, *p == 'X', left, zero_pad, false, false,
                                       alternate, width, precision);
                break;
            case 'c': {
                char c = static_cast<char>(va_arg(args, int));
                piece = std::string(1, c);
                if (width > 1) {
                    piece = left ? piece + std::string(width - 1, ' ') : std::string(width - 1, ' ') + piece;
                }
                break;
            }
            case 's': {
                const char* s = va_arg(args, const char*);
                std::string text = s != nullptr ? s : "(null)";
                // A precision limits how many characters of the string are copied. A null pointer
                // prints as "(null)".
                if (precision >= 0 && static_cast<int>(text.size()) > precision) {
                    text.resize(precision);
                }
                int pad = width - static_cast<int>(text.size());
                piece = pad > 0 ? (left ? text + std::string(pad, ' ') : std::string(pad, ' ') + text) : text;
                break;
            }
            case '%':
                piece = "%";
                break;
            case '\0':
                // A format that ends in '%' and its flags steps back, so the loop's increment
                // lands on the terminator and ends the loop.
                --p;
                break;
            default:
                // An unknown conversion is copied as it stands.
                piece = std::string(1, *p);
                break;
        }
        out += piece;
    }
    va_end(args);
    // The cut is applied after all formatting is done, so every argument is still consumed.
    if (out.size() > wsprintf_limit - 1) {
        out.resize(wsprintf_limit - 1);
    }
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    // The count leaves out the terminating zero.
    return static_cast<int>(out.size());
}
