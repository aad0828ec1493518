/*
 * Builds WAV file bytes in memory for the tests and writes them into the fixture folder. Small
 * pieces (little-endian fields, chunk headers, format bodies, sample bytes) are joined into
 * chunks, and riff wraps the chunks in a RIFF header whose size it works out from them. write and
 * the path helpers place the files and name them Windows-style for the code under test.
 * reader_cases lists, for each fixture file, what wave_load and wave_is_pcm are expected to give
 * and, on success, the exact samples and format record.
 */
#include "wave_fixtures.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "vidarado/wave_reader.h"

namespace fixtures {

namespace {

// The folder written into and the paths handed back are both built from this one name.
constexpr char folder[] = FIXTURE_FOLDER;
constexpr int32_t chunk_not_found = 265;  // MMIOERR_CHUNKNOTFOUND

// Only the first four characters are taken, with no terminator, as a chunk id or form type needs.
bytes id_bytes(const char* id) {
    return bytes(id, id + 4);
}

// The first count bytes; count must not exceed the content's size.
bytes take(const bytes& content, size_t count) {
    return bytes(content.begin(), content.begin() + count);
}

// The format record the reader builds from a format chunk's body.
bytes record_from(const bytes& format_body, uint16_t extra_size) {
    // The record is the 16 common bytes, then the cbSize given here, then that many extra bytes
    // taken from offset 18 of the body, past the chunk's own cbSize field. For the adpcm fixture
    // that is 16 + 2 + 32 = 50 bytes; with extra_size 0 anything after the common fields is
    // dropped, as the reader does for PCM.
    bytes record = take(format_body, 16);
    bytes size = le16(extra_size);
    record.insert(record.end(), size.begin(), size.end());
    if (extra_size != 0) {
        record.insert(record.end(), format_body.begin() + 18, format_body.begin() + 18 + extra_size);
    }
    return record;
}

}  // namespace

// Low byte first: 0x1234 gives 0x34, then 0x12.
bytes le16(uint16_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}

bytes le32(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

bytes join(const std::vector<bytes>& parts) {
    bytes all;
    for (const bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The pad byte after an odd body is written but not counted in the size field: 777 sample bytes
// give a size of 777 and 778 body bytes. A declared size larger than the body makes a chunk that
// runs past the file's end.
bytes chunk_declared(const char* id, uint32_t declared_size, const bytes& body) {
    bytes padded = body;
    if (body.size() % 2 != 0) {
        padded.push_back(0);
    }
    return join({id_bytes(id), le32(declared_size), padded});
}

bytes chunk(const char* id, const bytes& body) {
    return chunk_declared(id, static_cast<uint32_t>(body.size()), body);
}

// The size counts the form type and every chunk with its header and pad: pcm_file with 1000
// samples has a 24-byte format chunk and a 1008-byte data chunk, so 4 + 1032 = 1036.
bytes riff(const char* form, const std::vector<bytes>& chunks) {
    bytes inner = join(chunks);
    return join({id_bytes("RIFF"), le32(static_cast<uint32_t>(4 + inner.size())), id_bytes(form), inner});
}

bytes format_fields(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    // Block alignment rounds bits up to whole bytes per channel and the byte rate follows from it:
    // mono 16 bits at 22050 Hz gives 2 and 44100, 4 bits gives 1, stereo 8 bits at 11025 Hz gives
    // 2 and 22050.
    uint16_t align = static_cast<uint16_t>(channels * ((bits + 7) / 8));
    return join({le16(tag), le16(channels), le32(rate), le32(rate * align), le16(align), le16(bits)});
}

bytes pcm_format(uint16_t channels, uint32_t rate, uint16_t bits) {
    return chunk("fmt ", format_fields(1, channels, rate, bits));
}

bytes extended_format(uint16_t tag, const bytes& extra) {
    // A mono 22050 Hz 4-bit body, followed by cbSize (the extra bytes' count) and the extra bytes
    // themselves.
    return chunk("fmt ", join({format_fields(tag, 1, 22050, 4), le16(static_cast<uint16_t>(extra.size())), extra}));
}

bytes samples(size_t count, uint32_t seed) {
    bytes out(count);
    // The seed is multiplied into the starting state; each byte is then the top byte of the state
    // after a linear congruential step, so one seed always gives the same bytes.
    uint32_t state = seed * 2654435761u + 1;
    for (uint8_t& b : out) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(state >> 24);
    }
    return out;
}

bytes pcm_file(const bytes& sample_bytes) {
    return riff("WAVE", {pcm_format(1, 22050, 16), chunk("data", sample_bytes)});
}

std::string write(const std::string& name, const bytes& content) {
    // The folder is made first, under the working folder, and a file of the same name is
    // overwritten.
    std::filesystem::create_directories(folder);
    std::ofstream out(std::string(folder) + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    return std::string(".\\") + folder + "\\" + name;
}

std::string padded_path(const std::string& name, size_t length) {
    std::string head = std::string(".\\") + folder + "\\";
    std::string steps;
    while (head.size() + steps.size() + name.size() < length) {
        steps += ".\\";
    }
    return head + steps + name;
}

// This name is never passed to write, so nothing creates the file.
std::string missing_path() {
    return std::string(".\\") + folder + "\\no_such_sound.wav";
}

std::vector<reader_case> reader_cases() {
    std::vector<reader_case> cases;
    auto valid = [&cases](const std::string& name, const bytes& content, int32_t is_pcm, const bytes& sample_bytes,
                          const bytes& format_record) {
        // Valid cases have their file present and expect wave_load to give 0.
        cases.push_back({name, content, false, 0, is_pcm, sample_bytes, format_record});
    };
    // wave_is_pcm only opens the file: a PCM file whose data does not load still counts as PCM.
    auto invalid = [&cases](const std::string& name, const bytes& content, int32_t result, int32_t is_pcm = 0) {
        // Failing cases carry no expected samples or format; is_pcm defaults to 0 and is set to 1
        // only where the format chunk itself reads.
        cases.push_back({name, content, false, result, is_pcm, {}, {}});
    };

    // pcm16 is the body of a plain 16-byte PCM format chunk; its record, 18 bytes with cbSize 0,
    // is what most valid cases expect.
    const bytes pcm16 = format_fields(1, 1, 22050, 16);
    const bytes pcm16_record = record_from(pcm16, 0);
    const bytes short_samples = samples(1000, 1);
    const bytes odd_samples = samples(777, 2);
    const bytes long_samples = samples(20000, 3);

    valid("plain.wav", pcm_file(short_samples), 1, short_samples, pcm16_record);
    // The data chunk comes before the format chunk, so the reader must search from the start of
    // the RIFF chunk's contents to find it.
    valid("data_first.wav", riff("WAVE", {chunk("data", short_samples), pcm_format(1, 22050, 16)}), 1, short_samples,
          pcm16_record);
    // Unknown chunks before, between and after the format and data chunks are to be skipped.
    valid("among_others.wav",
          riff("WAVE", {chunk("LIST", join({id_bytes("INFO"), chunk("ICMT", bytes{'h', 'i', '!'})})),
                        chunk("junk", bytes{1, 2, 3}), pcm_format(1, 22050, 16), chunk("fact", le32(500)),
                        chunk("data", short_samples), chunk("cue ", bytes(7, 9))}),
          1, short_samples, pcm16_record);
    const bytes pcm8_stereo = format_fields(1, 2, 11025, 8);
    valid("odd_data.wav", riff("WAVE", {chunk("fmt ", pcm8_stereo), chunk("data", odd_samples), chunk("LIST", {})}), 1,
          odd_samples, record_from(pcm8_stereo, 0));
    // A 17-byte PCM format chunk, padded to 18 in the file: only 16 bytes are read and the record
    // still carries cbSize 0.
    valid("odd_format_chunk.wav",
          riff("WAVE", {chunk("fmt ", join({pcm16, bytes{0x55}})), chunk("data", short_samples)}), 1, short_samples,
          pcm16_record);
    valid("pcm_format_18.wav", riff("WAVE", {chunk("fmt ", join({pcm16, le16(0)})), chunk("data", short_samples)}), 1,
          short_samples, pcm16_record);
    // A PCM chunk declaring 22 extra bytes still gives an 18-byte record, since the reader reads
    // cbSize only for non-PCM tags.
    valid("pcm_format_40.wav",
          riff("WAVE", {chunk("fmt ", join({pcm16, le16(22), bytes(22, 0xAB)})), chunk("data", short_samples)}), 1,
          short_samples, pcm16_record);
    valid("long.wav", pcm_file(long_samples), 1, long_samples, pcm16_record);
    valid("empty_data.wav", pcm_file({}), 1, {}, pcm16_record);
    // Tag 3 loads like any other file, but wave_is_pcm gives 0 for it.
    const bytes float_fields = join({format_fields(3, 1, 22050, 32), le16(0)});
    valid("float_no_extra.wav", riff("WAVE", {chunk("fmt ", float_fields), chunk("data", short_samples)}), 0,
          short_samples, record_from(float_fields, 0));
    const bytes adpcm_extra = samples(32, 4);
    const bytes adpcm_fields = join({format_fields(2, 1, 22050, 4), le16(32), adpcm_extra});
    // The 32 extra bytes are expected in the record right after its cbSize.
    valid("adpcm.wav", riff("WAVE", {chunk("fmt ", adpcm_fields), chunk("data", short_samples)}), 0, short_samples,
          record_from(adpcm_fields, 32));

    // The only case with no file, pushed directly so that missing can be set.
    cases.push_back({"missing.wav", {}, true, wave_err_cannot_open, 0, {}, {}});
    // A RIFX header fails the reader's RIFF check even with a valid form type and chunks behind
    // it.
    invalid(
        "rifx.wav",
        join({id_bytes("RIFX"), le32(1036), id_bytes("WAVE"), pcm_format(1, 22050, 16), chunk("data", short_samples)}),
        wave_err_not_wave);
    invalid("avi.wav", riff("AVI ", {pcm_format(1, 22050, 16), chunk("data", short_samples)}), wave_err_not_wave);
    invalid("format_14.wav", riff("WAVE", {chunk("fmt ", take(pcm16, 14)), chunk("data", short_samples)}),
            wave_err_not_wave);
    // The format chunk declares 16 bytes but only 10 follow before the file ends, so the common
    // fields read short.
    invalid("format_cut.wav",
            join({id_bytes("RIFF"), le32(30), id_bytes("WAVE"), id_bytes("fmt "), le32(16), take(pcm16, 10)}),
            wave_err_cannot_read_format);
    // A non-PCM format chunk ending with the file right after its 16 common bytes leaves no cbSize
    // to read.
    invalid("extra_size_cut.wav", riff("WAVE", {chunk("fmt ", format_fields(2, 1, 22050, 4))}),
            wave_err_cannot_read_format);
    // cbSize promises 32 extra bytes and only 10 are present; that short read is expected as
    // wave_err_not_wave.
    invalid("extra_cut.wav",
            join({id_bytes("RIFF"), le32(60), id_bytes("WAVE"), id_bytes("fmt "), le32(50),
                  format_fields(2, 1, 22050, 4), le16(32), samples(10, 5)}),
            wave_err_not_wave);
    invalid("no_format.wav", riff("WAVE", {chunk("data", short_samples)}), chunk_not_found);
    // The format reads, so wave_is_pcm still gives 1, but no data chunk is there to find.
    invalid("no_data.wav", riff("WAVE", {pcm_format(1, 22050, 16), chunk("LIST", {})}), chunk_not_found, 1);
    // A data chunk declaring 5000 bytes with only 1000 present runs dry while it is copied.
    invalid("data_cut.wav", riff("WAVE", {pcm_format(1, 22050, 16), chunk_declared("data", 5000, short_samples)}),
            wave_err_data_ended, 1);
    invalid("empty.wav", {}, chunk_not_found);
    // A RIFF size of 4 covers only the form type, so no chunk lies inside it to be found.
    invalid("riff_too_small.wav",
            join({id_bytes("RIFF"), le32(4), id_bytes("WAVE"), pcm_format(1, 22050, 16), chunk("data", short_samples)}),
            chunk_not_found);
    // Chunks whose sizes reach past the end of any file a 32-bit offset can address.
    invalid("huge_chunk.wav",
            join({id_bytes("RIFF"), le32(200), id_bytes("WAVE"), id_bytes("junk"), le32(0xFFFFFFFF), bytes(20, 0),
                  pcm_format(1, 22050, 16), chunk("data", short_samples)}),
            chunk_not_found);
    invalid("chunk_past_2gib.wav",
            join({id_bytes("RIFF"), le32(0xFFFFFFFF), id_bytes("WAVE"), id_bytes("junk"), le32(0x80000000),
                  bytes(20, 0), pcm_format(1, 22050, 16), chunk("data", short_samples)}),
            chunk_not_found);
    return cases;
}

}  // namespace fixtures
