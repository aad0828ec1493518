// The panel-wide block of named shared memory "mm_master" and this module's connection to it.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
// Made of int32 fields only, so pack(4) leaves no gaps: 138 words, 552 bytes. The offset comments
// are byte positions that every module mapping the block must agree on.
struct master_block {
    // creation_mark_b is at +8 because reserved_a occupies +4.
    int32_t creation_mark_a;  // +0
    int32_t reserved_a;
    int32_t creation_mark_b;  // +8
    // reserved_b spans +12 to +100, which is 22 × 4 = 88 bytes.
    int32_t reserved_b[22];
    int32_t dh_lamp;          // +100
    int32_t decision_height;  // +104
    int32_t reserved_c[2];
    int32_t flight_director_on;  // +116
    int32_t dark_face;           // +120
    int32_t reserved_d[52];
    int32_t panel_power;     // +332
    int32_t avionics_power;  // +336
    int32_t reserved_e[5];
    int32_t night_lighting;  // +360
    int32_t fd_pitch_bias;   // +364
    int32_t reserved_f[16];
    // Index 0 is engine 1 at +432, and index 3 is engine 4 at +444.
    int32_t start_permit[4];  // +432 to +444, engines 1 to 4
    int32_t reserved_g[26];
};
#pragma pack(pop)

// If a reserved array is resized, the size and offset asserts fail. Without them, every named
// field after it would move in this module only.
static_assert(sizeof(master_block) == 552);
static_assert(offsetof(master_block, creation_mark_a) == 0);
static_assert(offsetof(master_block, creation_mark_b) == 8);
static_assert(offsetof(master_block, dh_lamp) == 100);
static_assert(offsetof(master_block, decision_height) == 104);
static_assert(offsetof(master_block, flight_director_on) == 116);
static_assert(offsetof(master_block, dark_face) == 120);
static_assert(offsetof(master_block, panel_power) == 332);
static_assert(offsetof(master_block, avionics_power) == 336);
static_assert(offsetof(master_block, night_lighting) == 360);
static_assert(offsetof(master_block, fd_pitch_bias) == 364);
static_assert(offsetof(master_block, start_permit) == 432);

// open_master_block and create_master_block both use this name, so they reach the same mapping.
constexpr const char* master_block_name = "mm_master";
// create_master_block requests exactly this many bytes and zeroes that many.
constexpr uint32_t master_block_size = sizeof(master_block);

// This module's view. master_view is valid while master_connected is 1; every reader tests
// master_connected first.
extern int32_t master_connected;
// Still holds the old address after release_master_block.
extern master_block* master_view;
extern int32_t master_open_done;  // the once-flag of open_master_block_once

void open_master_block();
void open_master_block_once();
void create_master_block();
void release_master_block();
