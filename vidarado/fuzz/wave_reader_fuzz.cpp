// Fuzzes the WAV reader over the stand-in's multimedia file services. The first input byte picks
// the services' I/O buffer size (small ones force many refills); the rest is the file. Besides
// the sanitizers' findings it traps on a broken promise of the reader: a failure that hands out
// something, anything left open or allocated, or samples that differ when read in two pieces.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/stand_in.h"
#include "vidarado/wave_reader.h"

namespace {

const std::string& input_path() {
    static const std::string path = "wave-fuzz-" + std::to_string(getpid()) + ".wav";
    return path;
}

void remove_input() {
    std::remove(input_path().c_str());
}

void check(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "wave reader broke its promise: %s\n", promise);
        std::abort();
    }
}

// Reads the file again through open, seek and two reads, and compares with what wave_load gave.
void check_pieces(const char* path, const WAVEFORMATEX* format, const BYTE* data, uint32_t size) {
    HMMIO file = nullptr;
    WAVEFORMATEX* again_format = nullptr;
    MMCKINFO riff{};
    check(wave_open(path, &file, &again_format, &riff) == 0, "a loadable file opens");
    MMCKINFO chunk{};
    check(wave_seek_data(file, &chunk, &riff) == 0, "a loadable file has its data chunk");
    check(chunk.cksize == size, "the data chunk's size is the loaded size");
    std::vector<BYTE> again(size + 1);
    uint32_t first = size / 3;
    uint32_t got = 0;
    check(wave_read(file, first, again.data(), &chunk, &got) == 0 && got == first, "a first piece reads");
    check(wave_read(file, size, again.data() + first, &chunk, &got) == 0 && got == size - first,
          "the rest reads, clipped to the chunk");
    check(chunk.cksize == 0, "the chunk is counted down to nothing");
    check(size == 0 || std::memcmp(again.data(), data, size) == 0, "the pieces hold the loaded samples");
    check(std::memcmp(again_format, format, 18 + format->cbSize) == 0, "the format record is the same");
    wave_close(&file, &again_format);
    check(file == nullptr && again_format == nullptr, "close nulls what it gave back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A 32-bit process could not hold what a forged size asks for either.
    stand_in::set_global_memory_limit(size_t{1} << 20);
    std::atexit(remove_input);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    if (size == 0) {
        return 0;
    }
    stand_in::clear_call_log();
    stand_in::set_mmio_buffer_size(input[0] < 0x80 ? 1 + input[0] % 64 : 0);
    FILE* out = std::fopen(input_path().c_str(), "wb");
    if (out == nullptr || std::fwrite(input + 1, 1, size - 1, out) != size - 1 || std::fclose(out) != 0) {
        std::abort();
    }
    const char* path = input_path().c_str();

    uint32_t loaded = 1;
    WAVEFORMATEX* format = reinterpret_cast<WAVEFORMATEX*>(&loaded);
    BYTE* data = reinterpret_cast<BYTE*>(&loaded);
    int32_t result = wave_load(path, &loaded, &format, &data);
    int32_t expected_pcm = -1;
    if (result == 0) {
        check(format != nullptr && data != nullptr, "a load hands out its format and samples");
        expected_pcm = format->wFormatTag == WAVE_FORMAT_PCM ? 1 : 0;
        check_pieces(path, format, data, loaded);
        GlobalFree(format);
        GlobalFree(data);
    } else {
        check(loaded == 0 && format == nullptr && data == nullptr, "a failed load hands out nothing");
    }
    int32_t pcm = wave_is_pcm(path);
    check(pcm == 0 || pcm == 1, "wave_is_pcm gives a truth value");
    check(expected_pcm < 0 || pcm == expected_pcm, "wave_is_pcm agrees with the loaded format");
    check(stand_in::live_count("global") == 0, "no global memory is left");
    check(stand_in::live_count("mmio") == 0, "no file is left open");
    return 0;
}
