/*
 * These tests pin the numeric and text helpers. trunc_to_int32 gives INT32_MIN for anything
 * outside the int32 range or NaN. int32_part reports the range first and leaves its output
 * untouched on failure. write_element_text writes at most count characters plus the zero.
 * show_text shows the text when it fits and otherwise shows dashes cut to the count.
 */
#include "framework/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "framework/text_window.h"

namespace {

// Values truncate toward zero, so 2147483647.9 gives 2147483647. From 2147483648.0 upward, and for
// infinities and NaN, the result is INT32_MIN, which a caller cannot tell apart from a genuine
// -2147483648.
TEST(TruncToInt32, TruncatesTowardZeroAndGivesIntMinOutsideTheRange) {
    const double inf = std::numeric_limits<double>::infinity();
    struct row {
        double in;
        int32_t out;
    } rows[] = {
        {0.0, 0},
        {-0.0, 0},
        {57.99, 57},
        {-57.99, -57},
        {0.999999, 0},
        {-0.5, 0},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {-2147483648.0, INT32_MIN},
        {-2147483648.9, INT32_MIN},
        {2147483648.0, INT32_MIN},
        {-2147483649.0, INT32_MIN},
        {1e300, INT32_MIN},
        {-1e300, INT32_MIN},
        {inf, INT32_MIN},
        {-inf, INT32_MIN},
        {std::nan(""), INT32_MIN},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const row& r : rows) {
        EXPECT_EQ(trunc_to_int32(r.in), r.out) << "input " << r.in;
    }
}

TEST(WriteElementText, NeverWritesPastTheCountAndItsZero) {
    struct row {
        const char* text;
        int32_t count;
        const char* expected;
    } rows[] = {
        {"123", 3, "123"}, {"1234567", 3, "123"}, {"", 3, ""}, {"ab", 6, "ab"}, {"abcdef", 0, ""}, {nullptr, 4, ""},
    };
    for (const row& r : rows) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        write_element_text(buffer, r.count, r.text);
        EXPECT_STREQ(buffer, r.expected);
        // Bytes from count+1 on must stay '#', leaving room for count characters and one zero. For
        // example, "1234567" with count 3 writes "123" and a zero, while count 0 writes only the
        // zero.
        for (size_t i = static_cast<size_t>(r.count) + 1; i < sizeof buffer; ++i) {
            EXPECT_EQ(buffer[i], '#') << "byte " << i << " written for count " << r.count;
        }
    }
}

// A null buffer must not crash, and a negative count leaves the buffer's first byte as it was.
TEST(WriteElementText, NullBufferOrNegativeCountWritesNothing) {
    write_element_text(nullptr, 3, "abc");
    char buffer[4] = {'#', '#', '#', '#'};
    write_element_text(buffer, -1, "abc");
    EXPECT_EQ(buffer[0], '#');
}

TEST(Int32Part, RangeCheckedBeforeTheConversion) {
    const double inf = std::numeric_limits<double>::infinity();
    struct row {
        double in;
        bool has;
        int32_t part;
    } rows[] = {
        {57.99, true, 57},
        {-57.99, true, -57},
        {-0.5, true, 0},
        {2147483647.9, true, 2147483647},
        {-2147483648.9, true, INT32_MIN},
        {2147483648.0, false, 0},
        {-2147483649.0, false, 0},
        {1e300, false, 0},
        {inf, false, 0},
        {-inf, false, 0},
        {std::nan(""), false, 0},
    };
    for (const row& r : rows) {
        // The preset 12345 shows that a failing call never writes the part.
        int32_t part = 12345;
        EXPECT_EQ(int32_part(r.in, &part), r.has) << "input " << r.in;
        EXPECT_EQ(part, r.has ? r.part : 12345) << "input " << r.in;
    }
}

// The text fits when its length is at most the count. "100000" has 6 characters against 5, so the
// dashes show instead. Dashes longer than the count are cut ("-----" in 2 shows "--"), and null
// dashes give count dashes.
TEST(ShowText, TheTextWhereItFitsDashesWithinTheCountOtherwise) {
    struct row {
        const char* text;
        int32_t count;
        const char* dashes;
        const char* shown;
    } rows[] = {
        {"1013", 5, "----", "1013"},       {"99999", 5, "----", "99999"},
        {"100000", 5, "----", "----"},     {"", 3, "---", ""},
        {"123.45", 6, "---.--", "123.45"}, {"1234.56", 6, "---.--", "---.--"},
        {"12345", 4, nullptr, "----"},     {"123", 2, "-----", "--"},
    };
    for (const row& r : rows) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        // The window is zero-initialised, so only text and char_count matter to show_text.
        string_element window{};
        window.text = buffer;
        window.char_count = r.count;
        show_text(&window, r.text, r.dashes);
        EXPECT_STREQ(buffer, r.shown) << r.text << " in " << r.count;
    }
}

}  // namespace
