// DirectSound: devices and their static secondary buffers. Nothing is heard; a buffer keeps its
// bytes, its controls and its play state, and plays until it is stopped or a test lets it end.
//
// Choices where the real service's inner working is ours:
// - A buffer does not hold its device: each object goes with its own last Release, so a reference
//   left behind shows in the live counts.
// - The write cursor stands at the play cursor.
// - Only a window, not null, can be given a cooperative level; Play does not ask for one.
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/stand_in.h"
#include "platform/win32.h"
#include "registry.h"

namespace {

// A one-shot shape for the next Lock on any buffer, set by shape_next_lock. While pending, Lock
// hands out the shaped parts in place of the requested byte count. Lock clears it as soon as it
// reaches the shaping step, even if that Lock then fails.
struct lock_shape {
    bool pending = false;
    DWORD first = 0;
    DWORD second = 0;
};

// What one successful Lock handed out. Unlock finds it again by its first pointer.
struct locked_region {
    void* first;
    DWORD first_bytes;
    void* second;
    DWORD second_bytes;
};

class stand_in_buffer;
class stand_in_device;

// The live objects. Each constructor adds itself and each final Release removes it, so the set
// sizes are the counts dsound_live_count reports.
std::set<stand_in_device*> devices;
std::set<stand_in_buffer*> buffers;
// These share the newest object's record, so a later snapshot shows changes made after creation,
// and even after that object has been deleted.
std::shared_ptr<stand_in::sound_device_record> last_device;
std::shared_ptr<stand_in::sound_buffer_record> last_buffer;
// Read only when a buffer is created, so set_hardware_buffers affects only buffers made
// afterwards.
bool hardware_buffers = false;
lock_shape next_lock;

std::string number(long long value) {
    return std::to_string(value);
}

// Logs the method and its arguments on every call, before any checks. It returns true with the
// injected value in *result when a failure was injected for this method.
bool should_fail(const char* method, const std::string& arguments, HRESULT* result) {
    stand_in::log_call(std::string(method) + "(" + arguments + ")");
    intptr_t value = 0;
    if (stand_in::should_fail(method, &value)) {
        *result = static_cast<HRESULT>(value);
        return true;
    }
    return false;
}

// Accepts only PCM with 1 or 2 channels of 8 or 16 bits, where the block size and byte rate agree.
// For example, 22050 Hz stereo 16-bit needs nBlockAlign 2*16/8 = 4 and nAvgBytesPerSec 22050*4 =
// 88200.
bool valid_format(const WAVEFORMATEX& format) {
    return format.wFormatTag == WAVE_FORMAT_PCM && (format.nChannels == 1 || format.nChannels == 2) &&
           (format.wBitsPerSample == 8 || format.wBitsPerSample == 16) &&
           format.nBlockAlign == format.nChannels * format.wBitsPerSample / 8 && format.nSamplesPerSec >= 100 &&
           format.nSamplesPerSec <= 200000 && format.nAvgBytesPerSec == format.nSamplesPerSec * format.nBlockAlign;
}

class stand_in_buffer final : public IDirectSoundBuffer {
 public:
    // Takes a description that CreateSoundBuffer has already checked, so lpwfxFormat is not null.
    // The data starts zeroed and the buffer holds one reference, which belongs to the caller.
    stand_in_buffer(const DSBUFFERDESC& description, bool hardware)
        : record_(std::make_shared<stand_in::sound_buffer_record>()), hardware_(hardware) {
        record_->description_size = description.dwSize;
        record_->flags = description.dwFlags;
        record_->bytes = description.dwBufferBytes;
        record_->reserved = description.dwReserved;
        const auto* format = reinterpret_cast<const BYTE*>(description.lpwfxFormat);
        // The copy takes the cbSize extra bytes that follow the WAVEFORMATEX as well, so the
        // record keeps the format exactly as given.
        record_->format.assign(format, format + sizeof(WAVEFORMATEX) + description.lpwfxFormat->cbSize);
        record_->data.assign(description.dwBufferBytes, 0);
        record_->references = 1;
        last_buffer = record_;
        buffers.insert(this);
    }

    ULONG WINAPI AddRef() override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::AddRef", "", &result)) {
            // An injected failure returns its value as the count and leaves the real count
            // unchanged.
            return static_cast<ULONG>(result);
        }
        return static_cast<ULONG>(++record_->references);
    }

    ULONG WINAPI Release() override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::Release", "", &result)) {
            return static_cast<ULONG>(result);
        }
        int left = --record_->references;
        if (left == 0) {
            // Marked stopped before the delete, because the record outlives this object through
            // last_buffer and a snapshot must not show a released buffer still playing.
            record_->playing = false;
            buffers.erase(this);
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT WINAPI GetCaps(LPDSBCAPS caps) override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::GetCaps", "", &result)) {
            return result;
        }
        if (caps == nullptr || caps->dwSize != sizeof(DSBCAPS)) {
            return DSERR_INVALIDPARAM;
        }
        // The creation flags plus a location bit, chosen by hardware_buffers as it stood when the
        // buffer was made.
        caps->dwFlags = record_->flags | (hardware_ ? DSBCAPS_LOCHARDWARE : DSBCAPS_LOCSOFTWARE);
        caps->dwBufferBytes = record_->bytes;
        caps->dwUnlockTransferRate = 0;
        caps->dwPlayCpuOverhead = 0;
        return DS_OK;
    }

    HRESULT WINAPI GetCurrentPosition(LPDWORD play, LPDWORD write) override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::GetCurrentPosition", "", &result)) {
            return result;
        }
        if (play != nullptr) {
            *play = record_->position;
        }
        if (write != nullptr) {
            *write = record_->position;
        }
        return DS_OK;
    }

    HRESULT WINAPI GetStatus(LPDWORD status) override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::GetStatus", "", &result)) {
            return result;
        }
        if (status == nullptr) {
            return DSERR_INVALIDPARAM;
        }
        *status = record_->playing ? (DSBSTATUS_PLAYING | (looping_ ? DSBSTATUS_LOOPING : 0)) : 0;
        return DS_OK;
    }

    HRESULT WINAPI Lock(DWORD offset, DWORD bytes, LPVOID* first, LPDWORD first_bytes, LPVOID* second,
                        LPDWORD second_bytes, DWORD flags) override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::Lock", number(offset) + "," + number(bytes) + "," + number(flags),
                        &result)) {
            return result;
        }
        if (first == nullptr || first_bytes == nullptr) {
            return DSERR_INVALIDPARAM;
        }
        const DWORD size = record_->bytes;
        // The two flags replace the offset and the byte count before the range check, so their own
        // arguments are ignored.
        if ((flags & DSBLOCK_FROMWRITECURSOR) != 0) {
            offset = record_->position;
        }
        if ((flags & DSBLOCK_ENTIREBUFFER) != 0) {
            bytes = size;
        }
        // The start must lie inside the buffer and the length must be 1 to size bytes.
        if (offset >= size || bytes == 0 || bytes > size) {
            return DSERR_INVALIDPARAM;
        }
        BYTE* data = record_->data.data();
        locked_region region{};
        // The shaped parts are contiguous and do not wrap. For example, with size 100, offset 90
        // and shape (4, 20), the first part is 4 bytes at 90 and the second is min(20, 6) = 6
        // bytes at 94.
        if (next_lock.pending) {
            next_lock.pending = false;
            region.first_bytes = std::min(next_lock.first, size - offset);
            region.second_bytes = std::min(next_lock.second, size - offset - region.first_bytes);
            region.first = data + offset;
            region.second = region.second_bytes != 0 ? data + offset + region.first_bytes : nullptr;
        } else {
            // A plain lock wraps to the start. For example, with size 100, offset 90 and 30 bytes,
            // the first part is 10 bytes at 90 and the second is 20 bytes at 0.
            region.first_bytes = std::min(bytes, size - offset);
            region.second_bytes = bytes - region.first_bytes;
            region.first = data + offset;
            region.second = region.second_bytes != 0 ? data : nullptr;
        }
        // A second part the caller gave no room for fails the Lock. Nothing is recorded in that
        // case, but a pending shape has already been used up.
        if (region.second_bytes != 0 && (second == nullptr || second_bytes == nullptr)) {
            return DSERR_INVALIDPARAM;
        }
        *first = region.first;
        *first_bytes = region.first_bytes;
        if (second != nullptr) {
            *second = region.second;
        }
        if (second_bytes != nullptr) {
            *second_bytes = region.second_bytes;
        }
        // record_->locks counts the regions still waiting for their Unlock.
        locks_.push_back(region);
        record_->locks = static_cast<int>(locks_.size());
        return DS_OK;
    }

    HRESULT WINAPI Play(DWORD reserved, DWORD priority, DWORD flags) override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::Play", number(reserved) + "," + number(priority) + "," + number(flags),
                        &result)) {
            return result;
        }
        // Only zero reserved and priority arguments and the looping flag are accepted. Calling
        // Play on a playing buffer only updates whether it loops.
        if (reserved != 0 || priority != 0 || (flags & ~static_cast<DWORD>(DSBPLAY_LOOPING)) != 0) {
            return DSERR_INVALIDPARAM;
        }
        record_->playing = true;
        looping_ = (flags & DSBPLAY_LOOPING) != 0;
        return DS_OK;
    }

    HRESULT WINAPI SetCurrentPosition(DWORD position) override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::SetCurrentPosition", number(position), &result)) {
            return result;
        }
        // The new position must lie inside the buffer; the cursor is not moved while the buffer
        // plays.
        if (position >= record_->bytes) {
            return DSERR_INVALIDPARAM;
        }
        record_->position = position;
        return DS_OK;
    }

    HRESULT WINAPI SetVolume(LONG volume) override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::SetVolume", number(volume), &result)) {
            return result;
        }
        // The control check comes before the range check, so a buffer without the control reports
        // DSERR_CONTROLUNAVAIL even for a volume out of range.
        if ((record_->flags & DSBCAPS_CTRLVOLUME) == 0) {
            return DSERR_CONTROLUNAVAIL;
        }
        if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) {
            return DSERR_INVALIDPARAM;
        }
        record_->volume = volume;
        return DS_OK;
    }

    HRESULT WINAPI SetPan(LONG pan) override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::SetPan", number(pan), &result)) {
            return result;
        }
        if ((record_->flags & DSBCAPS_CTRLPAN) == 0) {
            return DSERR_CONTROLUNAVAIL;
        }
        if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT) {
            return DSERR_INVALIDPARAM;
        }
        record_->pan = pan;
        return DS_OK;
    }

    HRESULT WINAPI Stop() override {
        HRESULT result = 0;
        if (should_fail("IDirectSoundBuffer::Stop", "", &result)) {
            return result;
        }
        record_->playing = false;
        return DS_OK;
    }

    HRESULT WINAPI Unlock(LPVOID first, DWORD first_bytes, LPVOID second, DWORD second_bytes) override {
        HRESULT result = 0;
        if (should_fail(
                "IDirectSoundBuffer::Unlock",
                number(first_bytes) + "," + (second != nullptr ? "second" : "null") + "," + number(second_bytes),
                &result)) {
            return result;
        }
        // Matches the first open region with this first pointer. The byte counts may be smaller
        // than those locked but never larger. The second pointer must be null or the one handed
        // out, and with a null second pointer, second_bytes must be 0.
        auto it = std::find_if(locks_.begin(), locks_.end(),
                               [first](const locked_region& region) { return region.first == first; });
        if (first == nullptr || it == locks_.end() || first_bytes > it->first_bytes ||
            (second != nullptr && second != it->second) || second_bytes > (second != nullptr ? it->second_bytes : 0)) {
            return DSERR_INVALIDPARAM;
        }
        locks_.erase(it);
        record_->locks = static_cast<int>(locks_.size());
        return DS_OK;
    }

    // A one-shot buffer that is playing stops and rewinds to 0. Looping buffers and stopped
    // buffers are left as they are.
    void let_end() {
        if (record_->playing && !looping_) {
            record_->playing = false;
            record_->position = 0;
        }
    }

 private:
    // Private, so only the final Release deletes a buffer.
    ~stand_in_buffer() = default;

    std::shared_ptr<stand_in::sound_buffer_record> record_;
    bool hardware_;
    bool looping_ = false;
    std::vector<locked_region> locks_;
};

class stand_in_device final : public IDirectSound {
 public:
    stand_in_device() : record_(std::make_shared<stand_in::sound_device_record>()) {
        record_->references = 1;
        last_device = record_;
        devices.insert(this);
    }

    ULONG WINAPI AddRef() override {
        HRESULT result = 0;
        if (should_fail("IDirectSound::AddRef", "", &result)) {
            return static_cast<ULONG>(result);
        }
        return static_cast<ULONG>(++record_->references);
    }

    // Buffers hold no reference to the device, so the device can go away while its buffers live
    // on.
    ULONG WINAPI Release() override {
        HRESULT result = 0;
        if (should_fail("IDirectSound::Release", "", &result)) {
            return static_cast<ULONG>(result);
        }
        int left = --record_->references;
        if (left == 0) {
            devices.erase(this);
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC description, LPDIRECTSOUNDBUFFER* buffer,
                                     LPUNKNOWN outer) override {
        HRESULT result = 0;
        if (should_fail("IDirectSound::CreateSoundBuffer",
                        description != nullptr ? number(description->dwSize) + "," + number(description->dwFlags) +
                                                     "," + number(description->dwBufferBytes)
                                               : "null",
                        &result)) {
            // Even an injected failure leaves *buffer null whenever the caller gave a place for
            // it.
            if (buffer != nullptr) {
                *buffer = nullptr;
            }
            return result;
        }
        if (buffer == nullptr) {
            return DSERR_INVALIDPARAM;
        }
        *buffer = nullptr;
        if (outer != nullptr) {
            return DSERR_NOAGGREGATION;
        }
        // The first form of the description (20 bytes in a 32-bit process) or the later one (36).
        if (description == nullptr || (description->dwSize != 20 && description->dwSize != 36)) {
            return DSERR_INVALIDPARAM;
        }
        if ((description->dwFlags & DSBCAPS_PRIMARYBUFFER) != 0) {
            return DSERR_UNSUPPORTED;
        }
        if (description->lpwfxFormat == nullptr || description->dwBufferBytes < DSBSIZE_MIN ||
            description->dwBufferBytes > DSBSIZE_MAX) {
            return DSERR_INVALIDPARAM;
        }
        if (!valid_format(*description->lpwfxFormat)) {
            return DSERR_BADFORMAT;
        }
        *buffer = new stand_in_buffer(*description, hardware_buffers);
        return DS_OK;
    }

    HRESULT WINAPI SetCooperativeLevel(HWND window, DWORD level) override {
        HRESULT result = 0;
        if (should_fail("IDirectSound::SetCooperativeLevel", number(level), &result)) {
            return result;
        }
        // The level must be 1 to 4 and the window must not be null. Nothing else checks the level
        // later.
        if (window == nullptr || level < 1 || level > 4) {
            return DSERR_INVALIDPARAM;
        }
        record_->window = window;
        record_->level = level;
        return DS_OK;
    }

 private:
    ~stand_in_device() = default;

    std::shared_ptr<stand_in::sound_device_record> record_;
};

}  // namespace

namespace stand_in {

void set_hardware_buffers(bool hardware) {
    hardware_buffers = hardware;
}

// Shapes the next Lock on whichever buffer locks first, since next_lock is shared by all buffers.
void shape_next_lock(DWORD first_bytes, DWORD second_bytes) {
    next_lock = lock_shape{true, first_bytes, second_bytes};
}

// Ends every live one-shot buffer that is playing, as if its sound had run out.
void let_sounds_end() {
    for (stand_in_buffer* buffer : buffers) {
        buffer->let_end();
    }
}

// Returns a copy of the newest device's record as it stands now, or nullopt if no device has been
// made yet.
std::optional<sound_device_record> last_sound_device() {
    if (!last_device) {
        return std::nullopt;
    }
    return *last_device;
}

std::optional<sound_buffer_record> last_sound_buffer() {
    if (!last_buffer) {
        return std::nullopt;
    }
    return *last_buffer;
}

// Any kind other than the two named here counts 0.
int dsound_live_count(const std::string& kind) {
    if (kind == "sound_device") {
        return static_cast<int>(devices.size());
    }
    if (kind == "sound_buffer") {
        return static_cast<int>(buffers.size());
    }
    return 0;
}

}  // namespace stand_in

extern "C" HRESULT WINAPI DirectSoundCreate(LPCGUID device, LPDIRECTSOUND* sound, LPUNKNOWN outer) {
    HRESULT result = 0;
    // Only whether a device was named is logged, not its GUID.
    if (should_fail("DirectSoundCreate", device != nullptr ? "device" : "null", &result)) {
        if (sound != nullptr) {
            *sound = nullptr;
        }
        return result;
    }
    if (sound == nullptr) {
        return DSERR_INVALIDPARAM;
    }
    *sound = nullptr;
    if (outer != nullptr) {
        return DSERR_NOAGGREGATION;
    }
    // Only the default device is there.
    if (device != nullptr) {
        return DSERR_NODRIVER;
    }
    *sound = new stand_in_device();
    return DS_OK;
}
