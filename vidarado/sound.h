// Vidarado's sound objects: one PCM wave file in a static DirectSound buffer, played, restarted,
// stopped and released, with failures shown in message boxes owned by the caller's window.
//
// A module holds at most one sound at a time. The module's DirectSound object, sound_device, is
// created anew by every sound_create that gets that far and released with the sound.
#pragma once

#include <cstdint>

#include "platform/win32.h"
#include "vidarado/wave_reader.h"

// The longest path a sound is loaded from: 255 characters and the terminating zero.
constexpr uint32_t sound_path_capacity = 256;

struct sound_object {
    BYTE* data;                           // the whole data chunk, kept for the record's life
    uint32_t data_size;                   // bytes in data; also the buffer's size
    WAVEFORMATEX* format;                 // the file's format record, also the buffer's format
    int32_t playing;                      // 1 once played; 0 at creation and after sound_stop
    int32_t hardware_buffer;              // 1 when the buffer lies in the sound card's memory
    LPDIRECTSOUNDBUFFER buffer;           // the static secondary buffer
    char file_name[sound_path_capacity];  // the path it was created from
};

// The module's DirectSound object; null while no sound holds one.
extern LPDIRECTSOUND sound_device;

// Loads the PCM wave file at path (relative paths count from the working folder) into a new sound,
// stopped at its start. Null when it cannot: a file that does not load shows its message; a
// DirectSound failure shows none.
sound_object* sound_create(HWND window, const char* path);

// Starts the sound, or moves it back to its start while it plays. 0 when done, -1 for a null sound,
// else the failing DirectSound call's result, after its message.
int32_t sound_play(HWND window, sound_object* sound);

// Stops the sound and moves it back to its start; does nothing unless it was played. 0 when done,
// -1 for a null sound, else the failing DirectSound call's result, after its message.
int32_t sound_stop(HWND window, sound_object* sound);

// Stops and frees the sound and releases sound_device. A null sound is ignored.
void sound_release(sound_object* sound);
