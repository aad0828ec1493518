// The Linux platform stand-in: named shared memory lifetimes, fault injection, wsprintfA, paths
// and the clock.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/wall_clock.h"
#include "platform/stand_in.h"
#include "platform/win32.h"

namespace {

// The named block must live as long as any handle or view of it remains, and be gone once the last
// of them is released.
TEST(SharedMemory, ABlockLivesWhileAnyHandleOrViewExists) {
    const char* name = "platform_test_block";
    // The name does not exist yet. The live mapping count is recorded so the end of the test can
    // check that the block was really released.
    ASSERT_EQ(OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    int mappings = stand_in::live_count("mapping");

    HANDLE created = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    // A length of 0 maps the whole block, so first[15] is the last int32 of the 64 bytes.
    auto* first = static_cast<int32_t*>(MapViewOfFile(created, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first[15], 0) << "new memory is zero";

    // A second view of an opened handle is another address on the same memory.
    HANDLE opened = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name);
    ASSERT_NE(opened, nullptr);
    auto* second = static_cast<int32_t*>(MapViewOfFile(opened, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    first[3] = 1234;
    EXPECT_EQ(second[3], 1234);
    EXPECT_TRUE(CloseHandle(opened));

    // Creating by the same name finds the living block.
    HANDLE again = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name);
    // Creating by an existing name returns a handle to the same block with ERROR_ALREADY_EXISTS.
    // That handle also has to be closed before the block can go.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(CloseHandle(again));

    // Only views left: still found by name.
    EXPECT_TRUE(CloseHandle(created));
    // Every handle is closed by now, yet the two open views still keep the block findable by name.
    HANDLE found = OpenFileMappingA(FILE_MAP_READ, FALSE, name);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(CloseHandle(found));
    EXPECT_TRUE(UnmapViewOfFile(first));
    EXPECT_EQ(second[3], 1234) << "the other view stays valid";
    EXPECT_TRUE(UnmapViewOfFile(second));

    // Nothing left: the block is gone.
    EXPECT_EQ(OpenFileMappingA(FILE_MAP_READ, FALSE, name), nullptr);
    EXPECT_EQ(stand_in::live_count("mapping"), mappings);
    // Once they have been released, the view and handle are unknown, so releasing them again
    // returns false.
    EXPECT_FALSE(UnmapViewOfFile(second)) << "an unknown view";
    EXPECT_FALSE(CloseHandle(created)) << "an unknown handle";
}

// Four requests are refused: a size of 0, a null handle, a view longer than the 16-byte block, and
// any nonzero offset.
TEST(SharedMemory, BadArgumentsAreRefused) {
    EXPECT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 0, "zero_size"), nullptr);
    EXPECT_EQ(MapViewOfFile(nullptr, FILE_MAP_READ, 0, 0, 0), nullptr);
    HANDLE h = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, "small_block");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(MapViewOfFile(h, FILE_MAP_READ, 0, 0, 17), nullptr) << "longer than the block";
    EXPECT_EQ(MapViewOfFile(h, FILE_MAP_READ, 0, 4, 0), nullptr) << "offsets are not offered";
    EXPECT_TRUE(CloseHandle(h));
}

TEST(FaultInjection, TheNthCallFailsWithTheChosenResultAndIsLogged) {
    stand_in::clear_call_log();
    // Only the second CreateFileMappingA call fails. The failed call is still logged with its
    // arguments, as entry 1 shows.
    stand_in::fail_call("CreateFileMappingA", 2, 0);
    HANDLE a = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "fault_a");
    HANDLE b = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "fault_b");
    HANDLE c = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "fault_c");
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(c, nullptr);
    ASSERT_EQ(stand_in::call_log().size(), 3u);
    EXPECT_EQ(stand_in::call_log()[1], "CreateFileMappingA(4,0,8,fault_b)");
    CloseHandle(a);
    CloseHandle(c);

    stand_in::fail_call("CloseHandle", 1, 0);
    // Clearing drops the pending CloseHandle failure before it can fire.
    stand_in::clear_failures();
    HANDLE d = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "fault_d");
    EXPECT_TRUE(CloseHandle(d)) << "cleared failures do not fire";
}

// Each row formats two int32 arguments, and the return value must equal the length written. In the
// %x rows, 0x0850/256 + 256 = 264 = 0x108 and 0x0850%256 = 0x50, which gives "108.50". The added
// 256 supplies the leading 1.
TEST(Wsprintf, TheConversionsTheGaugesUse) {
    char buffer[1100];
    struct {
        const char* format;
        int32_t a, b;
        const char* expected;
    } rows[] = {
        {"%d", -42, 0, "-42"},
        {"%d", INT32_MIN, 0, "-2147483648"},
        {"%3d", 7, 0, "  7"},
        {"%3d", -7, 0, " -7"},
        {"%3d", 12345, 0, "12345"},
        {"%03d", 7, 0, "007"},
        {"%-4d|", 7, 0, "7   |"},
        {"%3x.%02x", 0x0850 / 256 + 256, 0x0850 % 256, "108.50"},
        {"%3x.%02x", 0x1795 / 256 + 256, 0x1795 % 256, "117.95"},
        {"%X", 0xbeef, 0, "BEEF"},
        {"%u", -1, 0, "4294967295"},
        {"100%%", 0, 0, "100%"},
    };
    for (const auto& r : rows) {
        int n = wsprintfA(buffer, r.format, r.a, r.b);
        EXPECT_STREQ(buffer, r.expected) << r.format;
        EXPECT_EQ(n, int(std::strlen(r.expected)));
    }
    // Padding to width 5 and left-justifying to width 3 bring the total to 15 characters.
    EXPECT_EQ(wsprintfA(buffer, "%s|%5s|%-3s|%c", "abc", "de", "f", 'g'), 15);
    EXPECT_STREQ(buffer, "abc|   de|f  |g");
    std::string long_text(2000, 'x');
    // Output longer than the buffer is cut to 1023 characters plus the zero.
    EXPECT_EQ(wsprintfA(buffer, "%s", long_text.c_str()), 1023) << "cut at 1024 with the zero";
    EXPECT_EQ(std::strlen(buffer), 1023u);
}

TEST(Paths, BackslashesSeparateFolders) {
    // Each backslash becomes a slash, and a null path gives an empty string.
    EXPECT_EQ(stand_in::native_path(".\\Sound\\clack2.wav"), "./Sound/clack2.wav");
    EXPECT_EQ(stand_in::native_path("gauges\\height_unit.dat"), "gauges/height_unit.dat");
    EXPECT_EQ(stand_in::native_path(nullptr), "");
}

TEST(Clock, TestsSetTheWallClockTheGaugesRead) {
    stand_in::set_wall_clock(2200000000);  // after 2038
    // The set value is returned exactly, even though it is above 2^31.
    EXPECT_EQ(wall_clock_seconds(), 2200000000);
    stand_in::set_wall_clock(5);
    EXPECT_EQ(wall_clock_seconds(), 5);
    // After use_real_clock, the reading must come from the real clock and therefore lie above the
    // fixed lower bound.
    stand_in::use_real_clock();
    EXPECT_GT(wall_clock_seconds(), 1700000000);
}

}  // namespace
