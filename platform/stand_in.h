// Controls of the Linux platform stand-in, for tests and the stand-in host: fault injection, the
// call log, live-object counts, the wall clock, and the handles on the sound services (file buffer
// size, memory limit, message boxes, active window, DirectSound buffers).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace stand_in {

// Makes the nth call (1 = the next one) of the named function, counted from now, fail with the
// given result (a handle or pointer function returns it cast to its type; 0 is null).
void fail_call(const std::string& function, int nth, intptr_t result = 0);
// Drops every pending failure.
void clear_failures();
// True, and the result to return, when this call of the function is one that must fail. The
// stand-in's functions ask it first.
bool should_fail(const char* function, intptr_t* result);

// Every call of a stand-in function, in order: "Name(arguments)".
const std::vector<std::string>& call_log();
void clear_call_log();
void log_call(const std::string& entry);

// Live objects by kind: "mapping" (named or unnamed memory objects), "handle", "view", "global"
// (Global* memory blocks), "mmio" (open multimedia files), "sound_device" (DirectSound objects),
// "sound_buffer" (DirectSound buffers).
int live_count(const std::string& kind);

// The wall clock, in seconds since 1970. Real time until a test sets it.
int64_t wall_clock();
void set_wall_clock(int64_t seconds);
void use_real_clock();

// Turns a Windows path (backslashes, a leading ".\") into a path for this system.
std::string native_path(const char* windows_path);

// ---- Multimedia file I/O.

// The I/O buffer size of files opened from now on; 0 restores the default (MMIO_DEFAULTBUFFER).
// Small buffers make a reader refill often.
void set_mmio_buffer_size(long bytes);

// ---- Global memory.

// The most bytes that live blocks may hold together; a request beyond it fails. 0 restores the
// default, what a 32-bit process could hold at best (2 GiB).
void set_global_memory_limit(size_t bytes);

// ---- Windows and message boxes.

// What GetActiveWindow returns (null at start).
void set_active_window(HWND window);

struct message_box {
    HWND owner;
    std::string text;
    std::string caption;
    UINT style;
};
// Every MessageBoxA call, in order. The boxes never wait: each returns IDOK at once.
const std::vector<message_box>& message_boxes();
void clear_message_boxes();

// ---- DirectSound.

// Buffers created from now on report DSBCAPS_LOCHARDWARE (true) or DSBCAPS_LOCSOFTWARE (false, the
// default) in their capabilities.
void set_hardware_buffers(bool hardware);

// The next successful Lock hands out regions of these lengths instead of what it was asked for:
// the first at the locked position, the second (null when 0) right behind it. Used once.
void shape_next_lock(DWORD first_bytes, DWORD second_bytes);

// Lets every playing buffer that does not loop run to its end: it stops, and its play position
// goes back to 0.
void let_sounds_end();

// What a test can see of a device: the window and level of its cooperative level.
struct sound_device_record {
    HWND window = nullptr;
    DWORD level = 0;
    int references = 0;
};

// What a test can see of a buffer: its description as handed over (the format record copied), its
// bytes, controls and state. Kept after the buffer is released.
struct sound_buffer_record {
    DWORD description_size = 0;
    DWORD flags = 0;
    DWORD bytes = 0;
    DWORD reserved = 0;
    std::vector<BYTE> format;  // the format record, 18 + cbSize bytes
    std::vector<BYTE> data;
    LONG volume = 0;
    LONG pan = 0;
    bool playing = false;
    DWORD position = 0;
    int locks = 0;  // regions locked and not unlocked
    int references = 0;
};

// The most recently created device and buffer, as they stand now (or stood at their release);
// nothing before the first creation.
std::optional<sound_device_record> last_sound_device();
std::optional<sound_buffer_record> last_sound_buffer();

}  // namespace stand_in
