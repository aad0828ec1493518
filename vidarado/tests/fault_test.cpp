// Vidarado against the Linux stand-in, where faults can be injected and calls, messages, buffers
// and live objects read back: the reader across buffer refills and failing service calls, every
// failing step of a creation, the regions a lock hands out, long paths, and playback failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/stand_in.h"
#include "vidarado/sound.h"
#include "wave_fixtures.h"

namespace {

using fixtures::bytes;

// Passed as the window to every creation and playback call and set as the active window in SetUp;
// messages() checks that each message box shown names it as owner.
const HWND owner = reinterpret_cast<HWND>(uintptr_t{0x5150});

// Each test starts from the same stand_in state: no armed faults, the default buffer size, no
// memory limit, software buffers, no message boxes and an empty call log. Each test also ends with
// expect_nothing_left, so a leak on any path fails the test that caused it.
class Vidarado : public ::testing::Test {
 protected:
    void SetUp() override {
        stand_in::clear_failures();
        stand_in::set_mmio_buffer_size(0);
        stand_in::set_global_memory_limit(0);
        stand_in::set_hardware_buffers(false);
        stand_in::set_active_window(owner);
        stand_in::clear_message_boxes();
        // Cleared last, so the log holds only calls the test itself makes.
        stand_in::clear_call_log();
    }
    void TearDown() override {
        // Faults are cleared before the final checks, so a fault that was armed but never hit
        // cannot reach the next test.
        stand_in::clear_failures();
        stand_in::set_mmio_buffer_size(0);
        expect_nothing_left();
    }

    // Every kind of live object must be gone and the module's sound_device pointer must be null
    // again. This runs after each release inside the tests as well as in TearDown.
    static void expect_nothing_left() {
        EXPECT_EQ(stand_in::live_count("global"), 0);
        EXPECT_EQ(stand_in::live_count("mmio"), 0);
        EXPECT_EQ(stand_in::live_count("sound_device"), 0);
        EXPECT_EQ(stand_in::live_count("sound_buffer"), 0);
        EXPECT_EQ(sound_device, nullptr);
    }
};

// The names of the logged calls, in order, without their arguments.
std::vector<std::string> calls() {
    // Cuts each entry at its first '(' to keep only the name. "IDirectSoundBuffer::Lock(0,4000,0)"
    // gives "IDirectSoundBuffer::Lock", and an entry with no '(' is kept whole because find
    // returns npos.
    std::vector<std::string> names;
    for (const std::string& entry : stand_in::call_log()) {
        names.push_back(entry.substr(0, entry.find('(')));
    }
    return names;
}

bool called(const std::string& name) {
    // True when any call logged since the last clear_call_log has this name.
    std::vector<std::string> names = calls();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The calls from the first of the given name on.
std::vector<std::string> calls_from(const std::string& name) {
    std::vector<std::string> names = calls();
    // When the name was never logged, find returns end and the result is empty.
    return std::vector<std::string>(std::find(names.begin(), names.end(), name), names.end());
}

// A message box without its owner, because messages() checks the owner separately.
struct shown {
    std::string text;
    std::string caption;
    UINT style;
};

std::vector<shown> messages() {
    // The owner check is a non-fatal EXPECT, so every box is still collected and the whole vector
    // can be compared.
    std::vector<shown> out;
    for (const stand_in::message_box& box : stand_in::message_boxes()) {
        EXPECT_EQ(box.owner, owner);
        out.push_back({box.text, box.caption, box.style});
    }
    return out;
}

// Lets EXPECT_EQ compare vectors of shown; operator<< below lets gtest print a mismatch.
bool operator==(const shown& a, const shown& b) {
    return a.text == b.text && a.caption == b.caption && a.style == b.style;
}

std::ostream& operator<<(std::ostream& out, const shown& m) {
    return out << "{\"" << m.text << "\", \"" << m.caption << "\", " << m.style << "}";
}

// Creation failures use this caption with an error icon, while playback failures use their own
// caption with plain MB_OK.
shown load_error(const std::string& text) {
    return {text, "Vidarado-Fehler", MB_ICONERROR};
}
shown playback_error(const std::string& text) {
    return {text, "Direct Sound Error", MB_OK};
}

// ---- The reader.

TEST_F(Vidarado, ReaderGivesEveryFixturesResultWhateverTheBufferSizeAndLeavesNothing) {
    const std::vector<fixtures::reader_case> cases = fixtures::reader_cases();
    // Buffer sizes 1 and 3 make the reader refill its buffer for almost every byte. Size 0 is also
    // the value SetUp sets.
    for (long buffer_size : {1L, 3L, 16L, 4096L, 0L}) {
        stand_in::set_mmio_buffer_size(buffer_size);
        for (const fixtures::reader_case& c : cases) {
            SCOPED_TRACE(c.name + " with buffer size " + std::to_string(buffer_size));
            std::string path = c.missing ? fixtures::missing_path() : fixtures::write(c.name, c.content);
            uint32_t size = 0;
            WAVEFORMATEX* format = nullptr;
            BYTE* data = nullptr;
            // ASSERT stops at the first wrong result, so the later checks never read outputs from
            // a failed load.
            ASSERT_EQ(wave_load(path.c_str(), &size, &format, &data), c.load_result);
            if (c.load_result == 0) {
                EXPECT_EQ(bytes(data, data + size), c.expected_samples);
                // A successful load leaves exactly two blocks, the format and the samples, and the
                // caller frees them with GlobalFree.
                EXPECT_EQ(stand_in::live_count("global"), 2);
                GlobalFree(format);
                GlobalFree(data);
            }
            // wave_is_pcm runs after the frees, so the zero counts that follow cover it as well.
            EXPECT_EQ(wave_is_pcm(path.c_str()), c.is_pcm);
            EXPECT_EQ(stand_in::live_count("global"), 0);
            EXPECT_EQ(stand_in::live_count("mmio"), 0);
        }
    }
}

TEST_F(Vidarado, ReaderTakesTheSamplesOutOfTheServicesBuffer) {
    // With a 100-byte buffer, reading 1000 bytes takes at least 1000 / 100 = 10 mmioAdvance
    // refills. The samples must be copied out of the service's buffer, between mmioGetInfo and
    // mmioSetInfo, and never fetched with mmioRead.
    stand_in::set_mmio_buffer_size(100);
    std::string path = fixtures::write("buffered.wav", fixtures::pcm_file(fixtures::samples(1000, 40)));
    HMMIO file = nullptr;
    WAVEFORMATEX* format = nullptr;
    MMCKINFO riff{};
    ASSERT_EQ(wave_open(path.c_str(), &file, &format, &riff), 0);
    MMCKINFO data{};
    ASSERT_EQ(wave_seek_data(file, &data, &riff), 0);
    // Cleared after open and seek, so calls() lists only what wave_read does.
    stand_in::clear_call_log();
    bytes got(1000);
    uint32_t read = 0;
    ASSERT_EQ(wave_read(file, 1000, got.data(), &data, &read), 0);
    EXPECT_EQ(read, 1000u);
    std::vector<std::string> names = calls();
    EXPECT_EQ(names.front(), "mmioGetInfo");
    EXPECT_EQ(names.back(), "mmioSetInfo");
    EXPECT_GE(std::count(names.begin(), names.end(), "mmioAdvance"), 10);
    EXPECT_FALSE(called("mmioRead"));
    wave_close(&file, &format);
}

TEST_F(Vidarado, ReaderFailuresOfTheServicesGiveTheirResultAndLeaveNothing) {
    const bytes body = fixtures::samples(1000, 41);
    const std::string pcm = fixtures::write("faults.wav", fixtures::pcm_file(body));
    const std::string adpcm = fixtures::write(
        "faults_adpcm.wav", fixtures::riff("WAVE", {fixtures::extended_format(2, fixtures::samples(32, 42)),
                                                    fixtures::chunk("data", body)}));
    // Each entry arms one failure, chosen by function name and by which call of that function it
    // is. It names the value the failing call returns and the result wave_load must give. A short
    // read (15, or 31 on the extended file) or -1 from mmioRead becomes a reader code rather than
    // the count. A failing mmioGetInfo gives 1, not the service's code.
    struct fault {
        const std::string* path;
        const char* function;
        int nth;
        intptr_t result;
        int32_t expected;
    };
    const fault faults[] = {
        {&pcm, "mmioOpenA", 1, 0, wave_err_cannot_open},
        {&pcm, "mmioDescend", 1, MMIOERR_CANNOTREAD, MMIOERR_CANNOTREAD},
        {&pcm, "mmioDescend", 2, MMIOERR_CHUNKNOTFOUND, MMIOERR_CHUNKNOTFOUND},
        {&pcm, "mmioDescend", 3, MMIOERR_CANNOTSEEK, MMIOERR_CANNOTSEEK},
        {&pcm, "mmioRead", 1, 15, wave_err_cannot_read_format},
        {&pcm, "mmioRead", 1, -1, wave_err_cannot_read_format},
        {&adpcm, "mmioRead", 2, 1, wave_err_cannot_read_format},
        {&adpcm, "mmioRead", 3, 31, wave_err_not_wave},
        {&pcm, "GlobalAlloc", 1, 0, wave_err_no_memory},
        {&pcm, "GlobalAlloc", 2, 0, wave_err_no_memory},
        {&pcm, "mmioAscend", 1, MMIOERR_CANNOTSEEK, MMIOERR_CANNOTSEEK},
        {&pcm, "mmioGetInfo", 1, MMSYSERR_INVALHANDLE, 1},
        {&pcm, "mmioAdvance", 1, MMIOERR_CANNOTREAD, MMIOERR_CANNOTREAD},
        {&pcm, "mmioAdvance", 5, MMIOERR_CANNOTREAD, MMIOERR_CANNOTREAD},
        {&pcm, "mmioSetInfo", 1, MMSYSERR_INVALPARAM, MMSYSERR_INVALPARAM},
    };
    // With 128-byte refills, the 1000 sample bytes take about eight mmioAdvance calls, so fault #5
    // is actually reached.
    stand_in::set_mmio_buffer_size(128);
    for (const fault& f : faults) {
        SCOPED_TRACE(std::string(f.function) + " #" + std::to_string(f.nth) + " -> " + std::to_string(f.result));
        // Only one fault is armed at a time; otherwise an earlier entry's fault could fire first.
        stand_in::clear_failures();
        stand_in::fail_call(f.function, f.nth, f.result);
        // The outputs start non-zero and point at size, so the checks below prove that wave_load
        // itself writes zero and null on failure.
        uint32_t size = 7;
        WAVEFORMATEX* format = reinterpret_cast<WAVEFORMATEX*>(&size);
        BYTE* data = reinterpret_cast<BYTE*>(&size);
        EXPECT_EQ(wave_load(f.path->c_str(), &size, &format, &data), f.expected);
        EXPECT_EQ(size, 0u);
        EXPECT_EQ(format, nullptr);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(stand_in::live_count("global"), 0);
        EXPECT_EQ(stand_in::live_count("mmio"), 0);
    }
}

TEST_F(Vidarado, WaveOpenFailureNullsWhatItHandsOut) {
    std::string path = fixtures::write("open_fault.wav", fixtures::pcm_file(fixtures::samples(10, 43)));
    // The first mmioAscend is made inside wave_open, so its failure comes back as wave_open's
    // result.
    stand_in::fail_call("mmioAscend", 1, MMIOERR_CANNOTSEEK);
    // Non-null starting values show that the failure path nulls both outputs instead of leaving
    // them as they were.
    HMMIO file = reinterpret_cast<HMMIO>(uintptr_t{1});
    WAVEFORMATEX* format = reinterpret_cast<WAVEFORMATEX*>(uintptr_t{1});
    MMCKINFO riff{};
    EXPECT_EQ(wave_open(path.c_str(), &file, &format, &riff), MMIOERR_CANNOTSEEK);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(format, nullptr);
    EXPECT_EQ(wave_is_pcm(fixtures::missing_path().c_str()), 0);
}

// ---- Creation.

struct loaded {
    std::string path;
    bytes samples;
    bytes format_record;
};

loaded stereo_file(const std::string& name) {
    loaded file;
    file.samples = fixtures::samples(4000, 44);
    bytes fields = fixtures::format_fields(1, 2, 44100, 16);
    file.path = fixtures::write(
        name, fixtures::riff("WAVE", {fixtures::chunk("fmt ", fields), fixtures::chunk("data", file.samples)}));
    // The format fields followed by a two-byte zero cbSize: the 18-byte record that the buffer's
    // format must match.
    file.format_record = fixtures::join({fields, fixtures::le16(0)});
    return file;
}

TEST_F(Vidarado, CreationHandsDirectSoundTheDescribedBufferFilledWithTheData) {
    // hardware_buffer must follow whatever stand_in reports for the created buffer.
    for (bool hardware : {false, true}) {
        SCOPED_TRACE(hardware ? "hardware buffer" : "software buffer");
        stand_in::set_hardware_buffers(hardware);
        stand_in::clear_call_log();
        // The file is rewritten in each round, so each round loads the same bytes.
        loaded file = stereo_file("stereo.wav");
        sound_object* sound = sound_create(owner, file.path.c_str());
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->hardware_buffer, hardware ? 1 : 0);
        EXPECT_TRUE(messages().empty());

        std::optional<stand_in::sound_buffer_record> buffer = stand_in::last_sound_buffer();
        ASSERT_TRUE(buffer.has_value());
        EXPECT_EQ(buffer->description_size, 20u);
        EXPECT_EQ(buffer->flags, 0xE2u);
        EXPECT_EQ(buffer->bytes, file.samples.size());
        EXPECT_EQ(buffer->reserved, 0u);
        EXPECT_EQ(buffer->format, file.format_record);
        EXPECT_EQ(buffer->data, file.samples);
        // Maximum volume and centre pan come from the SetVolume and SetPan calls that creation
        // makes; both calls appear among the failing steps below.
        EXPECT_EQ(buffer->volume, DSBVOLUME_MAX);
        EXPECT_EQ(buffer->pan, DSBPAN_CENTER);
        EXPECT_FALSE(buffer->playing);
        EXPECT_EQ(buffer->position, 0u);
        // Zero locks means every Lock during creation was matched by an Unlock.
        EXPECT_EQ(buffer->locks, 0);
        std::optional<stand_in::sound_device_record> device = stand_in::last_sound_device();
        ASSERT_TRUE(device.has_value());
        EXPECT_EQ(device->window, owner);
        EXPECT_EQ(device->level, static_cast<DWORD>(DSSCL_NORMAL));

        // The whole buffer in one lock from its start, unlocked with the data's length.
        const std::string n = std::to_string(file.samples.size());
        const std::vector<std::string>& log = stand_in::call_log();
        // Matched with arguments: for 4000 sample bytes the entry must read exactly
        // "IDirectSoundBuffer::Lock(0,4000,0)".
        EXPECT_NE(std::find(log.begin(), log.end(), "IDirectSoundBuffer::Lock(0," + n + ",0)"), log.end());
        EXPECT_NE(std::find(log.begin(), log.end(), "IDirectSoundBuffer::Unlock(" + n + ",null,0)"), log.end());

        EXPECT_EQ(stand_in::live_count("global"), 3);  // the record, the format and the samples
        EXPECT_EQ(stand_in::live_count("mmio"), 0);
        // sound_release must return all three blocks, the device and the buffer;
        // expect_nothing_left then checks this.
        sound_release(sound);
        expect_nothing_left();
    }
}

TEST_F(Vidarado, EveryFailingCreationStepShowsItsMessageOrNoneAndGivesBackEverything) {
    struct step {
        const char* function;
        int nth;
        intptr_t result;
        const char* message;  // null: no message
    };
    const char* unloadable = "Sound-File ungueltig\n";
    const char* no_memory = "Kann keinen Speicher allokieren";
    const char* bad_file = "Ungueltiges Format oder nicht genuegend Speicher";
    // Call counts run across the whole of one creation. wave_is_pcm opens the file and descends
    // twice first, so mmioOpenA #2 and mmioDescend #5 (RIFF 3, fmt 4, data 5) fall inside the
    // load. GlobalAlloc #1 belongs to the PCM test, #2 is the record, and #3 and #4 belong to the
    // load. Every DirectSound failure shows no message.
    const step steps[] = {
        {"mmioOpenA", 1, 0, unloadable},  // the PCM test
        {"mmioDescend", 2, MMIOERR_CHUNKNOTFOUND, unloadable},
        {"GlobalAlloc", 1, 0, unloadable},
        {"GlobalAlloc", 2, 0, no_memory},  // the record
        {"GlobalLock", 1, 0, no_memory},
        {"mmioOpenA", 2, 0, bad_file},                        // the load
        {"mmioDescend", 5, MMIOERR_CHUNKNOTFOUND, bad_file},  // the data chunk
        {"GlobalAlloc", 3, 0, bad_file},
        {"GlobalAlloc", 4, 0, bad_file},
        {"mmioGetInfo", 1, MMSYSERR_INVALHANDLE, bad_file},
        {"acmMetrics", 1, MMSYSERR_ERROR, "ACM Metrics failed, aborting"},
        {"DirectSoundCreate", 1, DSERR_NODRIVER, nullptr},
        {"IDirectSound::CreateSoundBuffer", 1, DSERR_OUTOFMEMORY, nullptr},
        {"IDirectSoundBuffer::Lock", 1, DSERR_INVALIDCALL, nullptr},
        {"IDirectSoundBuffer::Unlock", 1, DSERR_INVALIDCALL, nullptr},
        {"IDirectSoundBuffer::SetVolume", 1, DSERR_CONTROLUNAVAIL, nullptr},
        {"IDirectSoundBuffer::SetPan", 1, DSERR_CONTROLUNAVAIL, nullptr},
        {"IDirectSoundBuffer::GetCaps", 1, DSERR_INVALIDPARAM, nullptr},
    };
    loaded file = stereo_file("steps.wav");
    for (const step& s : steps) {
        SCOPED_TRACE(std::string(s.function) + " #" + std::to_string(s.nth));
        // Failures, messages and the log are reset for each step, so what is checked belongs to
        // that step alone.
        stand_in::clear_failures();
        stand_in::clear_message_boxes();
        stand_in::clear_call_log();
        stand_in::fail_call(s.function, s.nth, s.result);
        sound_object* sound = sound_create(owner, file.path.c_str());
        EXPECT_EQ(sound, nullptr);
        // A null sound must be ignored and must leave sound_device null.
        sound_release(sound);
        std::vector<shown> expected;
        if (s.message != nullptr) {
            expected.push_back(load_error(s.message));
        }
        EXPECT_EQ(messages(), expected);
        expect_nothing_left();
        std::optional<stand_in::sound_buffer_record> buffer = stand_in::last_sound_buffer();
        // Once creation has got as far as a buffer, that buffer must end unlocked and with no
        // references left.
        if (buffer.has_value()) {
            EXPECT_EQ(buffer->locks, 0);
            EXPECT_EQ(buffer->references, 0);
        }
    }
    // A refused cooperative level is not looked at.
    stand_in::clear_failures();
    // Creation goes on despite this failure and returns a sound.
    stand_in::fail_call("IDirectSound::SetCooperativeLevel", 1, DSERR_INVALIDPARAM);
    sound_object* sound = sound_create(owner, file.path.c_str());
    EXPECT_NE(sound, nullptr);
    sound_release(sound);
}

TEST_F(Vidarado, AFailedUnlockIsUnlockedOnceMoreBeforeTheBufferGoes) {
    loaded file = stereo_file("unlock.wav");
    // Only the first Unlock fails, so the retry succeeds.
    stand_in::fail_call("IDirectSoundBuffer::Unlock", 1, DSERR_INVALIDCALL);
    EXPECT_EQ(sound_create(owner, file.path.c_str()), nullptr);
    std::vector<std::string> tail = calls_from("IDirectSoundBuffer::Unlock");
    // From the failed Unlock onward, the order must be: Unlock again, release the buffer, then
    // release the device.
    ASSERT_GE(tail.size(), 4u);
    EXPECT_EQ(tail[0], "IDirectSoundBuffer::Unlock");
    EXPECT_EQ(tail[1], "IDirectSoundBuffer::Unlock");
    EXPECT_EQ(tail[2], "IDirectSoundBuffer::Release");
    EXPECT_EQ(tail[3], "IDirectSound::Release");
    const std::string n = std::to_string(file.samples.size());
    const std::vector<std::string>& log = stand_in::call_log();
    // Both Unlock calls carry the same arguments; for 4000 bytes that is
    // "IDirectSoundBuffer::Unlock(4000,null,0)", counted twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "IDirectSoundBuffer::Unlock(" + n + ",null,0)"), 2);
}

TEST_F(Vidarado, TheSamplesGoIntoTheRegionsTheLockHandsOut) {
    struct shape {
        DWORD first;
        DWORD second;
        bool fits;
    };
    loaded file = stereo_file("regions.wav");
    const DWORD n = static_cast<DWORD>(file.samples.size());
    // shape_next_lock sets the sizes of the two regions the next Lock hands out. Creation succeeds
    // only when the regions together hold n bytes. For n = 4000, {3990,10} fits and unlocks as
    // "Unlock(3990,second,10)". {3990,5} holds only 3995 and fails.
    const shape shapes[] = {
        {n, 0, true},        // the usual whole buffer
        {n - 10, 10, true},  // split in two
        {0, n, true},        // all in the second
        {n - 10, 0, false},  // too short, no second region
        {n - 10, 5, false},  // too short together
        {0, 0, false},
    };
    for (const shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.first) + " + " + std::to_string(s.second));
        stand_in::clear_call_log();
        stand_in::shape_next_lock(s.first, s.second);
        sound_object* sound = sound_create(owner, file.path.c_str());
        std::optional<stand_in::sound_buffer_record> buffer = stand_in::last_sound_buffer();
        ASSERT_TRUE(buffer.has_value());
        // Zero locks in every case: a refused shape is unlocked too.
        EXPECT_EQ(buffer->locks, 0);
        // A shape that cannot hold the data fails without any message.
        EXPECT_TRUE(messages().empty());
        if (s.fits) {
            ASSERT_NE(sound, nullptr);
            EXPECT_EQ(buffer->data, file.samples);
            const std::vector<std::string>& log = stand_in::call_log();
            std::string unlock = "IDirectSoundBuffer::Unlock(" + std::to_string(s.first) + "," +
                                 (s.second != 0 ? "second" : "null") + "," + std::to_string(s.second) + ")";
            EXPECT_NE(std::find(log.begin(), log.end(), unlock), log.end()) << unlock;
            sound_release(sound);
        } else {
            EXPECT_EQ(sound, nullptr);
            // Nothing was copied into regions too short for the data.
            EXPECT_EQ(buffer->data, bytes(n, 0));
        }
        expect_nothing_left();
    }
}

TEST_F(Vidarado, APathLongerThanTheWorkingCopyIsRefusedUnopened) {
    // The record's file_name holds 256 bytes, so a path may have at most 255 characters. pad.wavx
    // is written so that the 256-character path names a real file; its refusal can then come only
    // from its length.
    const bytes body = fixtures::samples(600, 45);
    fixtures::write("pad.wav", fixtures::pcm_file(body));
    fixtures::write("pad.wavx", fixtures::pcm_file(body));
    // 255 characters: loads, and the record keeps the whole path.
    std::string fits = fixtures::padded_path("pad.wav", 255);
    ASSERT_EQ(fits.size(), 255u);
    sound_object* sound = sound_create(owner, fits.c_str());
    ASSERT_NE(sound, nullptr);
    EXPECT_STREQ(sound->file_name, fits.c_str());
    sound_release(sound);

    // 256 characters, a file that is there, and cut to 255 another one that is there too.
    std::string too_long = fits + "x";
    stand_in::clear_call_log();
    EXPECT_EQ(sound_create(owner, too_long.c_str()), nullptr);
    // No mmioOpenA call at all: the length is checked before anything is opened.
    EXPECT_FALSE(called("mmioOpenA"));
    EXPECT_EQ(messages(), std::vector<shown>{load_error("Sound-File ungueltig\n")});

    stand_in::clear_message_boxes();
    // A null path gives the same message as a path that is too long.
    EXPECT_EQ(sound_create(owner, nullptr), nullptr);
    EXPECT_EQ(messages(), std::vector<shown>{load_error("Sound-File ungueltig\n")});
}

// ---- Playback.

TEST_F(Vidarado, PlayStartsARestingSoundAndRewindsASoundingOne) {
    loaded file = stereo_file("play.wav");
    sound_object* sound = sound_create(owner, file.path.c_str());
    ASSERT_NE(sound, nullptr);

    stand_in::clear_call_log();
    // A sound that is not playing is started: first GetStatus, then Play(0,0,0), after which the
    // playing field is 1.
    EXPECT_EQ(sound_play(owner, sound), 0);
    EXPECT_EQ(calls(), (std::vector<std::string>{"IDirectSoundBuffer::GetStatus", "IDirectSoundBuffer::Play"}));
    EXPECT_EQ(stand_in::call_log().back(), "IDirectSoundBuffer::Play(0,0,0)");
    EXPECT_EQ(sound->playing, 1);

    stand_in::clear_call_log();
    // GetStatus reports it still playing, so only the position goes back to 0 and Play is not
    // called.
    EXPECT_EQ(sound_play(owner, sound), 0);
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"IDirectSoundBuffer::GetStatus", "IDirectSoundBuffer::SetCurrentPosition"}));
    EXPECT_EQ(stand_in::call_log().back(), "IDirectSoundBuffer::SetCurrentPosition(0)");

    // After its end it is started again, although it was marked as playing all along.
    stand_in::let_sounds_end();
    // The field still reads 1 after the sound has ended, yet Play follows. sound_play goes by the
    // buffer's status, not by this field.
    EXPECT_EQ(sound->playing, 1);
    stand_in::clear_call_log();
    EXPECT_EQ(sound_play(owner, sound), 0);
    EXPECT_EQ(calls(), (std::vector<std::string>{"IDirectSoundBuffer::GetStatus", "IDirectSoundBuffer::Play"}));

    // A status that cannot be had counts as not playing.
    stand_in::fail_call("IDirectSoundBuffer::GetStatus", 1, DSERR_BUFFERLOST);
    stand_in::clear_call_log();
    EXPECT_EQ(sound_play(owner, sound), 0);
    EXPECT_EQ(calls(), (std::vector<std::string>{"IDirectSoundBuffer::GetStatus", "IDirectSoundBuffer::Play"}));
    // The failed GetStatus shows no message.
    EXPECT_TRUE(messages().empty());
    sound_release(sound);
}

TEST_F(Vidarado, StopMakesNoCallUnlessTheSoundWasPlayed) {
    loaded file = stereo_file("stop.wav");
    sound_object* sound = sound_create(owner, file.path.c_str());
    ASSERT_NE(sound, nullptr);
    stand_in::clear_call_log();
    // A new sound has playing 0, so sound_stop returns 0 without any DirectSound call.
    EXPECT_EQ(sound_stop(owner, sound), 0);
    EXPECT_TRUE(stand_in::call_log().empty());

    ASSERT_EQ(sound_play(owner, sound), 0);
    stand_in::clear_call_log();
    EXPECT_EQ(sound_stop(owner, sound), 0);
    // After a play, the stop is Stop() followed by a rewind, and the field drops to 0.
    EXPECT_EQ(stand_in::call_log(),
              (std::vector<std::string>{"IDirectSoundBuffer::Stop()", "IDirectSoundBuffer::SetCurrentPosition(0)"}));
    EXPECT_EQ(sound->playing, 0);

    stand_in::clear_call_log();
    // With the field at 0 again, nothing is called. Unlike play, stop goes by the field and not by
    // GetStatus.
    EXPECT_EQ(sound_stop(owner, sound), 0);
    EXPECT_TRUE(stand_in::call_log().empty());
    sound_release(sound);
}

TEST_F(Vidarado, PlaybackFailuresShowTheirMessageAndGiveTheCallsResult) {
    struct failure {
        bool sounding_before;  // played before the failing call
        bool stop;             // sound_stop, else sound_play
        const char* function;
        HRESULT result;
        const char* message;
        int32_t playing_after;
    };
    // The entries show when the field changes. A failing Stop leaves it at 1. A rewind that fails
    // after a successful Stop leaves 0, so the field is cleared once Stop succeeds. A failing Play
    // leaves a resting sound at 0.
    const failure failures[] = {
        {false, false, "IDirectSoundBuffer::Play", DSERR_BUFFERLOST, "Cannot start playing", 0},
        {true, false, "IDirectSoundBuffer::SetCurrentPosition", DSERR_INVALIDCALL, "Cannot set current position", 1},
        {true, true, "IDirectSoundBuffer::Stop", DSERR_INVALIDCALL, "Cannot stop sound", 1},
        {true, true, "IDirectSoundBuffer::SetCurrentPosition", DSERR_INVALIDPARAM, "Cannot set current position", 0},
    };
    loaded file = stereo_file("failures.wav");
    for (const failure& f : failures) {
        SCOPED_TRACE(std::string(f.stop ? "stop: " : "play: ") + f.function);
        // A new sound for each entry, so each entry starts with playing 0.
        sound_object* sound = sound_create(owner, file.path.c_str());
        ASSERT_NE(sound, nullptr);
        if (f.sounding_before) {
            ASSERT_EQ(sound_play(owner, sound), 0);
        }
        stand_in::clear_message_boxes();
        // Armed after the optional play, so that play does not meet the fault.
        stand_in::fail_call(f.function, 1, f.result);
        int32_t result = f.stop ? sound_stop(owner, sound) : sound_play(owner, sound);
        // The DirectSound result comes back unchanged as the return value.
        EXPECT_EQ(result, f.result);
        EXPECT_EQ(messages(), std::vector<shown>{playback_error(f.message)});
        EXPECT_EQ(sound->playing, f.playing_after);
        // The sound stays usable.
        EXPECT_EQ(sound_play(owner, sound), 0);
        EXPECT_EQ(sound_stop(owner, sound), 0);
        sound_release(sound);
    }
}

TEST_F(Vidarado, ReleaseStopsAndGivesBackEverythingInOrder) {
    loaded file = stereo_file("release.wav");
    sound_object* sound = sound_create(owner, file.path.c_str());
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound_play(owner, sound), 0);
    // Kept to show that sound_release(nullptr) leaves the device in place.
    LPDIRECTSOUND device = sound_device;

    // A null sound leaves the module's device alone.
    sound_release(nullptr);
    EXPECT_EQ(sound_device, device);

    stand_in::clear_call_log();
    sound_release(sound);
    // The buffer is stopped before anything is released, then released before the device. After
    // that, each of the three blocks is mapped back to its handle, unlocked and freed.
    EXPECT_EQ(calls(), (std::vector<std::string>{"IDirectSoundBuffer::Stop", "IDirectSoundBuffer::Release",
                                                 "IDirectSound::Release", "GlobalHandle", "GlobalUnlock", "GlobalFree",
                                                 "GlobalHandle", "GlobalUnlock", "GlobalFree", "GlobalHandle",
                                                 "GlobalUnlock", "GlobalFree"}));
    EXPECT_FALSE(stand_in::last_sound_buffer()->playing);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Vidarado, EveryCreationMakesANewDevice) {
    loaded file = stereo_file("devices.wav");
    for (int round = 0; round < 2; ++round) {
        sound_object* sound = sound_create(owner, file.path.c_str());
        ASSERT_NE(sound, nullptr);
        sound_release(sound);
    }
    std::vector<std::string> names = calls();
    // Each creation calls DirectSoundCreate, and each release releases the device again.
    EXPECT_EQ(std::count(names.begin(), names.end(), "DirectSoundCreate"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "IDirectSound::Release"), 2);
}

}  // namespace

namespace {

// ---- The stand-in's global memory, as Vidarado relies on it.

TEST(GlobalMemory, FixedBlocksAreTheirOwnHandlesAndABadFreeAborts) {
    // GMEM_ZEROINIT must give zeroed bytes, and the block must serve as its own handle.
    // GlobalHandle, as seen in the release order, maps a block's pointer back to the block, and
    // only from its first byte. A second GlobalFree of the same block aborts with the quoted text
    // rather than passing unnoticed.
    HGLOBAL block = GlobalAlloc(GMEM_ZEROINIT, 24);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalLock(block), block);
    EXPECT_EQ(GlobalHandle(block), block);
    const auto* bytes = static_cast<const uint8_t*>(block);
    EXPECT_TRUE(std::all_of(bytes, bytes + 24, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(stand_in::live_count("global"), 1);
    EXPECT_EQ(GlobalHandle(bytes + 1), nullptr);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(stand_in::live_count("global"), 0);
    EXPECT_DEATH(GlobalFree(block), "not a live global memory block");
}

}  // namespace
