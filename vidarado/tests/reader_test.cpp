// The WAV reader on every fixture: result codes, the format record and the sample bytes. Runs on
// Linux against the stand-in and under wine against the real multimedia file services.
#include <gtest/gtest.h>

#include <cstring>

#include "vidarado/wave_reader.h"
#include "wave_fixtures.h"

namespace {

using fixtures::bytes;

std::string path_of(const fixtures::reader_case& c) {
    // Missing cases get a path with no file behind it; every other case writes its content fresh.
    return c.missing ? fixtures::missing_path() : fixtures::write(c.name, c.content);
}

bytes as_bytes(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    return bytes(b, b + n);
}

TEST(WaveReader, EveryFixtureGivesItsResult) {
    for (const fixtures::reader_case& c : fixtures::reader_cases()) {
        SCOPED_TRACE(c.name);
        std::string path = path_of(c);
        // Non-zero and non-null starting values, so a failing load must zero and null them itself.
        uint32_t size = 12345;
        WAVEFORMATEX* format = reinterpret_cast<WAVEFORMATEX*>(&size);
        BYTE* data = reinterpret_cast<BYTE*>(&size);
        int32_t result = wave_load(path.c_str(), &size, &format, &data);
        EXPECT_EQ(result, c.load_result);
        if (result == 0) {
            ASSERT_NE(format, nullptr);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(size, c.expected_samples.size());
            EXPECT_EQ(as_bytes(data, size), c.expected_samples);
            // The record spans the 18 bytes of WAVEFORMATEX plus cbSize extra bytes; PCM with
            // cbSize 0 gives 18.
            EXPECT_EQ(as_bytes(format, 18 + format->cbSize), c.expected_format);
            // The caller owns both blocks and frees them.
            GlobalFree(format);
            GlobalFree(data);
        } else {
            EXPECT_EQ(size, 0u);
            EXPECT_EQ(format, nullptr);
            EXPECT_EQ(data, nullptr);
        }
        EXPECT_EQ(wave_is_pcm(path.c_str()), c.is_pcm);
    }
}

TEST(WaveReader, OpenHandsOutTheFileStandingBehindTheFormatChunk) {
    const bytes body = fixtures::samples(300, 7);
    // A chunk right behind the format chunk: after the open, a plain read meets its header.
    std::string path =
        fixtures::write("open_position.wav",
                        fixtures::riff("WAVE", {fixtures::pcm_format(2, 44100, 16), fixtures::chunk("data", body)}));
    HMMIO file = nullptr;
    WAVEFORMATEX* format = nullptr;
    MMCKINFO riff{};
    ASSERT_EQ(wave_open(path.c_str(), &file, &format, &riff), 0);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(riff.ckid, FOURCC_RIFF);
    EXPECT_EQ(riff.fccType, mmioFOURCC('W', 'A', 'V', 'E'));
    // The RIFF chunk's data starts after its 8-byte header of id and size.
    EXPECT_EQ(riff.dwDataOffset, 8u);
    EXPECT_EQ(format->wFormatTag, 1);
    EXPECT_EQ(format->nChannels, 2);
    EXPECT_EQ(format->nSamplesPerSec, 44100u);
    // 44100 × 2 channels × 2 bytes = 176400 per second, and the block is 2 × 2 = 4 bytes.
    EXPECT_EQ(format->nAvgBytesPerSec, 176400u);
    EXPECT_EQ(format->nBlockAlign, 4);
    EXPECT_EQ(format->wBitsPerSample, 16);
    EXPECT_EQ(format->cbSize, 0);
    char header[4];
    EXPECT_EQ(mmioRead(file, header, 4), 4);
    EXPECT_EQ(std::memcmp(header, "data", 4), 0);
    // wave_close nulls both of the caller's variables.
    EXPECT_EQ(wave_close(&file, &format), 0);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(format, nullptr);
}

TEST(WaveReader, ReadTakesTheChunkPieceByPieceAndCountsItDown) {
    const bytes body = fixtures::samples(10000, 8);
    std::string path = fixtures::write("pieces.wav", fixtures::pcm_file(body));
    HMMIO file = nullptr;
    WAVEFORMATEX* format = nullptr;
    MMCKINFO riff{};
    ASSERT_EQ(wave_open(path.c_str(), &file, &format, &riff), 0);
    MMCKINFO data{};
    ASSERT_EQ(wave_seek_data(file, &data, &riff), 0);
    EXPECT_EQ(data.cksize, 10000u);

    // The buffer is 2000 bytes longer than the chunk and filled with 0xEE, so any write past the
    // chunk shows up.
    bytes got(12000, 0xEE);
    uint32_t read = 99;
    // Pieces of odd sizes, crossing the service's buffer; the last asks for more than is left.
    const uint32_t pieces[] = {1, 4095, 5000, 3000, 10};
    // 1 + 4095 + 5000 = 9096 bytes, which leaves 904, so asking for 3000 gives 904. After that, 10
    // gives 0, still with result 0.
    const uint32_t expected[] = {1, 4095, 5000, 904, 0};
    uint32_t offset = 0;
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(wave_read(file, pieces[i], got.data() + offset, &data, &read), 0);
        EXPECT_EQ(read, expected[i]);
        offset += read;
        // After each piece, cksize counts down by exactly what was read, reaching 0.
        EXPECT_EQ(data.cksize, 10000u - offset);
    }
    EXPECT_EQ(bytes(got.begin(), got.begin() + 10000), body);
    // The byte just past the chunk is untouched.
    EXPECT_EQ(got[10000], 0xEE);
    wave_close(&file, &format);
}

TEST(WaveReader, ReadPastTheFileEndGivesDataEnded) {
    const bytes body = fixtures::samples(500, 9);
    std::string path = fixtures::write(
        "ends_early.wav",
        fixtures::riff("WAVE", {fixtures::pcm_format(1, 8000, 8), fixtures::chunk_declared("data", 800, body)}));
    HMMIO file = nullptr;
    WAVEFORMATEX* format = nullptr;
    MMCKINFO riff{};
    ASSERT_EQ(wave_open(path.c_str(), &file, &format, &riff), 0);
    MMCKINFO data{};
    ASSERT_EQ(wave_seek_data(file, &data, &riff), 0);
    bytes got(800);
    uint32_t read = 99;
    EXPECT_EQ(wave_read(file, 400, got.data(), &data, &read), 0);
    EXPECT_EQ(read, 400u);
    // Asking for 400 when only 100 remain in the file fails with wave_err_data_ended and a read of
    // 0, not a short read of 100.
    EXPECT_EQ(wave_read(file, 400, got.data() + 400, &data, &read), wave_err_data_ended);
    EXPECT_EQ(read, 0u);
    // The record was counted down before the copy failed.
    EXPECT_EQ(data.cksize, 0u);
    wave_close(&file, &format);
}

}  // namespace
