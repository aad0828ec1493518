#include "framework/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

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
        for (size_t i = static_cast<size_t>(r.count) + 1; i < sizeof buffer; ++i) {
            EXPECT_EQ(buffer[i], '#') << "byte " << i << " written for count " << r.count;
        }
    }
}

TEST(WriteElementText, NullBufferOrNegativeCountWritesNothing) {
    write_element_text(nullptr, 3, "abc");
    char buffer[4] = {'#', '#', '#', '#'};
    write_element_text(buffer, -1, "abc");
    EXPECT_EQ(buffer[0], '#');
}

}  // namespace
