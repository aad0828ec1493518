// Sound objects on the real thing and on the stand-in alike: creation, the buffer's contents and
// description, play, restart, stop and release, and the files that do not load. Runs on Linux and
// under wine (real DirectSound on ALSA's null device).
#include "vidarado/sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "wave_fixtures.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace {

using fixtures::bytes;

// Eight seconds of sound, so that it is still playing while a test looks (wine's null device plays
// some four times faster than real time).
const bytes& long_samples() {
    static const bytes s = fixtures::samples(352800, 21);
    return s;
}

// Waits until the sound has run to its end: under wine it plays out by itself; the stand-in lets
// it end when asked.
void let_it_end(const sound_object* sound) {
#if defined(_WIN32)
    auto start = std::chrono::steady_clock::now();
    DWORD status = DSBSTATUS_PLAYING;
    while ((status & DSBSTATUS_PLAYING) != 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(sound->buffer->GetStatus(&status), DS_OK);
    }
#else
    (void)sound;
    stand_in::let_sounds_end();
#endif
}

DWORD status_of(const sound_object* sound) {
    DWORD status = 0xFFFF;
    EXPECT_EQ(sound->buffer->GetStatus(&status), DS_OK);
    return status;
}

DWORD play_position(const sound_object* sound) {
    DWORD play = 0xFFFF;
    DWORD write = 0;
    EXPECT_EQ(sound->buffer->GetCurrentPosition(&play, &write), DS_OK);
    return play;
}

// The bytes the sound buffer holds, read back through a lock of the whole buffer.
bytes buffer_bytes(const sound_object* sound) {
    LPVOID first = nullptr;
    LPVOID second = nullptr;
    DWORD first_bytes = 0;
    DWORD second_bytes = 0;
    EXPECT_EQ(sound->buffer->Lock(0, sound->data_size, &first, &first_bytes, &second, &second_bytes, 0), DS_OK);
    const auto* b = static_cast<const uint8_t*>(first);
    bytes held(b, b + first_bytes);
    EXPECT_EQ(sound->buffer->Unlock(first, 0, second, 0), DS_OK);
    return held;
}

class Sound : public ::testing::Test {
 protected:
    void SetUp() override { window_ = GetActiveWindow(); }
    void TearDown() override { EXPECT_EQ(sound_device, nullptr); }
    HWND window_ = nullptr;
};

TEST_F(Sound, CreationGivesAStoppedSoundHoldingTheDataChunk) {
    const bytes body = fixtures::samples(1000, 22);
    std::string path = fixtures::write("create.wav", fixtures::pcm_file(body));
    sound_object* sound = sound_create(window_, path.c_str());
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound_device, nullptr);
    ASSERT_NE(sound->buffer, nullptr);
    EXPECT_STREQ(sound->file_name, path.c_str());
    EXPECT_EQ(sound->playing, 0);
    ASSERT_EQ(sound->data_size, body.size());
    EXPECT_EQ(bytes(sound->data, sound->data + sound->data_size), body);
    ASSERT_NE(sound->format, nullptr);
    EXPECT_EQ(sound->format->wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(sound->format->nSamplesPerSec, 22050u);
    EXPECT_EQ(sound->format->cbSize, 0);

    EXPECT_EQ(buffer_bytes(sound), body);
    EXPECT_EQ(status_of(sound) & DSBSTATUS_PLAYING, 0u);
    EXPECT_EQ(play_position(sound), 0u);
    DSBCAPS caps{};
    caps.dwSize = sizeof caps;
    ASSERT_EQ(sound->buffer->GetCaps(&caps), DS_OK);
    EXPECT_EQ(caps.dwBufferBytes, body.size());
    EXPECT_EQ(caps.dwFlags & 0xE2u, 0xE2u);
    EXPECT_EQ(sound->hardware_buffer, (caps.dwFlags & DSBCAPS_LOCHARDWARE) != 0 ? 1 : 0);

    sound_release(sound);
}

TEST_F(Sound, PlayRestartAndStopFollowTheStates) {
    std::string path = fixtures::write("states.wav", fixtures::pcm_file(long_samples()));
    sound_object* sound = sound_create(window_, path.c_str());
    ASSERT_NE(sound, nullptr);

    // Stopping a sound that never played changes nothing.
    EXPECT_EQ(sound_stop(window_, sound), 0);
    EXPECT_EQ(sound->playing, 0);

    EXPECT_EQ(sound_play(window_, sound), 0);
    EXPECT_EQ(sound->playing, 1);
    EXPECT_NE(status_of(sound) & DSBSTATUS_PLAYING, 0u);

    // Played again while it sounds: it goes on from its start.
    EXPECT_EQ(sound_play(window_, sound), 0);
    EXPECT_EQ(sound->playing, 1);
    EXPECT_NE(status_of(sound) & DSBSTATUS_PLAYING, 0u);

    EXPECT_EQ(sound_stop(window_, sound), 0);
    EXPECT_EQ(sound->playing, 0);
    EXPECT_EQ(status_of(sound) & DSBSTATUS_PLAYING, 0u);
    EXPECT_EQ(play_position(sound), 0u);
    EXPECT_EQ(sound_stop(window_, sound), 0);

    // And from the stopped state it starts once more.
    EXPECT_EQ(sound_play(window_, sound), 0);
    EXPECT_EQ(sound->playing, 1);
    EXPECT_NE(status_of(sound) & DSBSTATUS_PLAYING, 0u);

    sound_release(sound);
}

TEST_F(Sound, ASoundThatRanToItsEndStaysMarkedAndPlaysAgain) {
    // One second of sound.
    std::string path = fixtures::write("ends.wav", fixtures::pcm_file(fixtures::samples(44100, 25)));
    sound_object* sound = sound_create(window_, path.c_str());
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound_play(window_, sound), 0);
    let_it_end(sound);
    EXPECT_EQ(status_of(sound) & DSBSTATUS_PLAYING, 0u);
    EXPECT_EQ(sound->playing, 1);

    // Played again it starts anew.
    EXPECT_EQ(sound_play(window_, sound), 0);
    EXPECT_NE(status_of(sound) & DSBSTATUS_PLAYING, 0u);
    EXPECT_EQ(sound->playing, 1);

    // Stopping after an end still stops and rewinds it.
    let_it_end(sound);
    EXPECT_EQ(sound_stop(window_, sound), 0);
    EXPECT_EQ(sound->playing, 0);
    EXPECT_EQ(play_position(sound), 0u);
    sound_release(sound);
}

TEST_F(Sound, NullSoundGivesMinusOneAndReleasingItDoesNothing) {
    EXPECT_EQ(sound_play(window_, nullptr), -1);
    EXPECT_EQ(sound_stop(window_, nullptr), -1);
    sound_release(nullptr);
    EXPECT_EQ(sound_device, nullptr);
}

TEST_F(Sound, FilesThatDoNotLoadGiveNoSound) {
    const bytes body = fixtures::samples(1000, 23);
    struct unloadable {
        const char* name;
        bytes content;
    };
    const unloadable files[] = {
        {"adpcm_sound.wav", fixtures::riff("WAVE", {fixtures::extended_format(2, fixtures::samples(32, 1)),
                                                    fixtures::chunk("data", body)})},
        {"avi_sound.wav", fixtures::riff("AVI ", {fixtures::pcm_format(1, 22050, 16), fixtures::chunk("data", body)})},
        {"cut_sound.wav",
         fixtures::riff("WAVE", {fixtures::pcm_format(1, 22050, 16), fixtures::chunk_declared("data", 4000, body)})},
        {"no_data_sound.wav", fixtures::riff("WAVE", {fixtures::pcm_format(1, 22050, 16)})},
        {"empty_sound.wav", fixtures::pcm_file({})},
    };
    for (const unloadable& file : files) {
        SCOPED_TRACE(file.name);
        std::string path = fixtures::write(file.name, file.content);
        EXPECT_EQ(sound_create(window_, path.c_str()), nullptr);
        EXPECT_EQ(sound_device, nullptr);
    }
    EXPECT_EQ(sound_create(window_, fixtures::missing_path().c_str()), nullptr);
    // A file that is there, named by 256 characters: more than the working copy holds.
    fixtures::write("pads.wav", fixtures::pcm_file(body));
    std::string padded = fixtures::padded_path("pads.wav", 256);
    ASSERT_EQ(padded.size(), 256u);
    EXPECT_EQ(sound_create(window_, padded.c_str()), nullptr);
    EXPECT_EQ(sound_device, nullptr);
}

TEST_F(Sound, EachCreationMakesItsOwnDevice) {
    std::string path = fixtures::write("twice.wav", fixtures::pcm_file(fixtures::samples(2000, 24)));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        sound_object* sound = sound_create(window_, path.c_str());
        ASSERT_NE(sound, nullptr);
        EXPECT_NE(sound_device, nullptr);
        EXPECT_EQ(sound_play(window_, sound), 0);
        sound_release(sound);
        EXPECT_EQ(sound_device, nullptr);
    }
}

TEST_F(Sound, ThePanelsSoundFilesLoadAndPlay) {
    for (const char* name : {"clack2.wav", "gearwarn.wav"}) {
        SCOPED_TRACE(name);
        std::string path = std::string(VIDARADO_SOUND_DIR) + name;
        EXPECT_EQ(wave_is_pcm(path.c_str()), 1);
        sound_object* sound = sound_create(window_, path.c_str());
        ASSERT_NE(sound, nullptr);
        EXPECT_GT(sound->data_size, 0u);
        EXPECT_EQ(sound_play(window_, sound), 0);
        EXPECT_EQ(sound_stop(window_, sound), 0);
        sound_release(sound);
    }
}

}  // namespace
