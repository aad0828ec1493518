/*
 * Creates a sound from a PCM WAV file by loading its format and samples into global memory and
 * copying them into a static DirectSound buffer, then plays, stops and releases it. sound_create
 * does all the loading and setup; sound_play and sound_stop drive only the buffer; sound_release
 * undoes the creation. Every sound shares the one device pointer below: each creation stores a new
 * device in it, and releasing any sound releases and nulls it. While a creation is under way, the
 * creation record tracks what it has taken, so creation_failed can give back exactly that.
 */
#include "vidarado/sound.h"

#include <cstddef>
#include <cstring>

// Written by DirectSoundCreate in sound_create; released and set to null by sound_release, and by
// a failed creation that created it.
LPDIRECTSOUND sound_device = nullptr;

namespace {

constexpr char load_caption[] = "Vidarado-Fehler";
constexpr char playback_caption[] = "Direct Sound Error";

// The buffer description is handed over in its first, 20-byte form.
constexpr DWORD buffer_description_size = 20;
// A static buffer with frequency, pan and volume control; the assertion keeps the combined flags
// fixed.
constexpr DWORD buffer_flags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
static_assert(buffer_flags == 0xE2);
#if defined(_WIN32) && !defined(_WIN64)
// On 32-bit Windows this checks that the format pointer ends at byte 20, so the short form still
// holds every field set in sound_create.
static_assert(offsetof(DSBUFFERDESC, lpwfxFormat) + sizeof(LPWAVEFORMATEX) == buffer_description_size);
#endif

void load_message(HWND window, const char* text) {
    MessageBoxA(window, text, load_caption, MB_ICONERROR);
}
void playback_message(HWND window, const char* text) {
    MessageBoxA(window, text, playback_caption, MB_OK);
}

// Unlocks and frees a global memory block through its handle.
void free_global(void* block) {
    // Callers hold the locked pointer, not the handle, so the handle is recovered first and
    // unlocked before it is freed.
    HGLOBAL handle = GlobalHandle(block);
    GlobalUnlock(handle);
    GlobalFree(handle);
}

// Frees the format record and the sample block, each if there is one, then the record itself.
void free_record(sound_object* sound) {
    if (sound->format != nullptr) {
        free_global(sound->format);
        sound->format = nullptr;
    }
    if (sound->data != nullptr) {
        free_global(sound->data);
        sound->data = nullptr;
    }
    free_global(sound);
}

// What a creation has taken that is not yet in the record.
struct creation {
    // Set only once DirectSoundCreate has succeeded, so an earlier failure leaves alone a device
    // that another sound already stored in sound_device.
    bool created_device;
    bool locked;
    LPVOID first;
    DWORD first_written;
    LPVOID second;
    DWORD second_written;
};

// Gives back everything the creation took, in order, and gives null.
sound_object* creation_failed(sound_object* sound, const creation& taken) {
    // The locked regions belong to the buffer, so they are unlocked before the buffer is released.
    if (taken.locked) {
        sound->buffer->Unlock(taken.first, taken.first_written, taken.second, taken.second_written);
    }
    if (sound->buffer != nullptr) {
        sound->buffer->Release();
        sound->buffer = nullptr;
    }
    if (taken.created_device && sound_device != nullptr) {
        sound_device->Release();
        sound_device = nullptr;
    }
    free_record(sound);
    return nullptr;
}

// Copies the samples into the locked regions: as much as the first region holds, the rest into
// the second. Regions that hold less than the samples take nothing, and the creation fails.
bool fill_regions(const sound_object* sound, creation* taken, DWORD first_bytes, DWORD second_bytes) {
    // A null region counts as no room. With 1000 bytes of samples and regions of 600 and 400, 600
    // go first and 400 second; with a 1200-byte first region, all 1000 go first. The sum is taken
    // in 64 bits so that two large DWORDs cannot wrap.
    DWORD first_room = taken->first != nullptr ? first_bytes : 0;
    DWORD second_room = taken->second != nullptr ? second_bytes : 0;
    if (uint64_t{first_room} + second_room < sound->data_size) {
        return false;
    }
    taken->first_written = first_room < sound->data_size ? first_room : sound->data_size;
    taken->second_written = sound->data_size - taken->first_written;
    if (taken->first_written != 0) {
        std::memcpy(taken->first, sound->data, taken->first_written);
    }
    if (taken->second_written != 0) {
        std::memcpy(taken->second, sound->data + taken->first_written, taken->second_written);
    }
    return true;
}

}  // namespace

sound_object* sound_create(HWND window, const char* path) {
    // A path longer than the working copy holds is refused whole: a cut name could open another file.
    char working[sound_path_capacity];
    // strnlen reads at most the capacity; a length equal to it leaves no room for the terminator,
    // so after this check both strcpy calls fit.
    if (path == nullptr || strnlen(path, sound_path_capacity) >= sound_path_capacity) {
        load_message(window, "Sound-File ungueltig\n");
        return nullptr;
    }
    std::strcpy(working, path);
    // Anything but 1, a read failure included, is refused before any memory is taken.
    if (wave_is_pcm(working) != 1) {
        load_message(window, "Sound-File ungueltig\n");
        return nullptr;
    }
    // Zeroed, so format, data and buffer start null and free_record frees only what was really
    // set.
    HGLOBAL handle = GlobalAlloc(GMEM_ZEROINIT, sizeof(sound_object));
    auto* sound = handle != nullptr ? static_cast<sound_object*>(GlobalLock(handle)) : nullptr;
    if (sound == nullptr) {
        if (handle != nullptr) {
            GlobalFree(handle);
        }
        load_message(window, "Kann keinen Speicher allokieren");
        return nullptr;
    }
    std::strcpy(sound->file_name, working);
    creation taken{};
    if (wave_load(working, &sound->data_size, &sound->format, &sound->data) != 0) {
        load_message(window, "Ungueltiges Format oder nicht genuegend Speicher");
        return creation_failed(sound, taken);
    }
    DWORD largest_format = 0;
    if (acmMetrics(nullptr, ACM_METRIC_MAX_SIZE_FORMAT, &largest_format) != MMSYSERR_NOERROR) {
        load_message(window, "ACM Metrics failed, aborting");
        return creation_failed(sound, taken);
    }
    // From here on a failure gives no sound and no message.
    if (FAILED(DirectSoundCreate(nullptr, &sound_device, nullptr))) {
        return creation_failed(sound, taken);
    }
    taken.created_device = true;
    sound_device->SetCooperativeLevel(window, DSSCL_NORMAL);

    DSBUFFERDESC description{};
    description.dwSize = buffer_description_size;
    description.dwFlags = buffer_flags;
    // The buffer is sized exactly to the samples, so one lock of data_size spans the whole of it.
    description.dwBufferBytes = sound->data_size;
    description.dwReserved = 0;
    description.lpwfxFormat = sound->format;
    if (FAILED(sound_device->CreateSoundBuffer(&description, &sound->buffer, nullptr))) {
        sound->buffer = nullptr;
        return creation_failed(sound, taken);
    }

    DWORD first_bytes = 0;
    DWORD second_bytes = 0;
    // The lock may hand back the space as two regions; fill_regions splits the samples across
    // them.
    if (FAILED(sound->buffer->Lock(0, sound->data_size, &taken.first, &first_bytes, &taken.second, &second_bytes, 0))) {
        return creation_failed(sound, taken);
    }
    taken.locked = true;
    if (!fill_regions(sound, &taken, first_bytes, second_bytes)) {
        return creation_failed(sound, taken);
    }
    if (FAILED(sound->buffer->Unlock(taken.first, taken.first_written, taken.second, taken.second_written))) {
        return creation_failed(sound, taken);
    }
    // Cleared only after a successful unlock, so a later failure does not unlock a second time.
    taken.locked = false;

    if (FAILED(sound->buffer->SetVolume(DSBVOLUME_MAX)) || FAILED(sound->buffer->SetPan(DSBPAN_CENTER))) {
        return creation_failed(sound, taken);
    }
    DSBCAPS caps{};
    caps.dwSize = sizeof caps;
    if (FAILED(sound->buffer->GetCaps(&caps))) {
        return creation_failed(sound, taken);
    }
    sound->hardware_buffer = (caps.dwFlags & DSBCAPS_LOCHARDWARE) != 0 ? 1 : 0;
    return sound;
}

int32_t sound_play(HWND window, sound_object* sound) {
    if (sound == nullptr) {
        return -1;
    }
    DWORD status = 0;
    // If GetStatus fails, the code goes on to Play. A sound still playing is rewound rather than
    // started again, and its playing flag stays as it is.
    if (SUCCEEDED(sound->buffer->GetStatus(&status)) && (status & DSBSTATUS_PLAYING) != 0) {
        // Still sounding: it goes on from its start.
        HRESULT result = sound->buffer->SetCurrentPosition(0);
        if (FAILED(result)) {
            playback_message(window, "Cannot set current position");
            return result;
        }
        return 0;
    }
    HRESULT result = sound->buffer->Play(0, 0, 0);
    if (FAILED(result)) {
        playback_message(window, "Cannot start playing");
        return result;
    }
    // sound_stop checks this flag. It stays 1 after a sound ends by itself, so a later stop still
    // calls Stop.
    sound->playing = 1;
    return 0;
}

int32_t sound_stop(HWND window, sound_object* sound) {
    if (sound == nullptr) {
        return -1;
    }
    if (sound->playing == 0) {
        return 0;
    }
    // On failure the HRESULT is returned as the result, and playing stays set.
    HRESULT result = sound->buffer->Stop();
    if (FAILED(result)) {
        playback_message(window, "Cannot stop sound");
        return result;
    }
    sound->playing = 0;
    result = sound->buffer->SetCurrentPosition(0);
    if (FAILED(result)) {
        playback_message(window, "Cannot set current position");
        return result;
    }
    return 0;
}

void sound_release(sound_object* sound) {
    if (sound == nullptr) {
        return;
    }
    if (sound->buffer != nullptr) {
        // Results are ignored here; the buffer is stopped and released whatever happens.
        sound->buffer->Stop();
        sound->buffer->Release();
        sound->buffer = nullptr;
    }
    if (sound_device != nullptr) {
        sound_device->Release();
        sound_device = nullptr;
    }
    free_record(sound);
}
