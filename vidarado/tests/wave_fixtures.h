// WAV files made by the tests themselves: a small builder for RIFF files, and the table of reader
// fixtures (valid files, odd chunk orders, truncated and malformed ones) with the results the
// reader must give for each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

using bytes = std::vector<uint8_t>;

bytes le16(uint16_t value);
bytes le32(uint32_t value);
bytes join(const std::vector<bytes>& parts);

// A chunk: id, size (the body's, unless declared otherwise), body, and a pad byte after an odd body.
bytes chunk(const char* id, const bytes& body);
bytes chunk_declared(const char* id, uint32_t declared_size, const bytes& body);
// A RIFF file of the form type around the chunks, its size field counting them.
bytes riff(const char* form, const std::vector<bytes>& chunks);

// The 16 common bytes of a format chunk.
bytes format_fields(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits);
// Format chunks: PCM (16 bytes), and a non-PCM one with its extra size and extra bytes.
bytes pcm_format(uint16_t channels, uint32_t rate, uint16_t bits);
bytes extended_format(uint16_t tag, const bytes& extra);
// Sample bytes, different from file to file.
bytes samples(size_t count, uint32_t seed);

// A valid PCM file: 22050 Hz, mono, 16 bits, with these sample bytes.
bytes pcm_file(const bytes& sample_bytes);

// Writes the file below the test executable's fixture folder (FIXTURE_FOLDER, in the working
// folder) and gives its path, Windows-style and relative (".\<folder>\<name>").
std::string write(const std::string& name, const bytes& content);
// The path of a written fixture, spelled with as many ".\" steps as make it the given length.
std::string padded_path(const std::string& name, size_t length);
// The path of a fixture that is never written.
std::string missing_path();

struct reader_case {
    std::string name;
    bytes content;           // empty with missing = true: no file at all
    bool missing;            // the path names no file
    int32_t load_result;     // what wave_load gives
    int32_t is_pcm;          // what wave_is_pcm gives
    bytes expected_samples;  // on success: the data chunk's bytes
    bytes expected_format;   // on success: the format record, 18 + cbSize bytes
};

// Every reader fixture, each with its expected results.
std::vector<reader_case> reader_cases();

}  // namespace fixtures
