// Writes the panel's two sound files: usage: panel_sounds <folder>
//   clack2.wav    a switch click: a sharp tick with a short metallic ring and a low knock
//   gearwarn.wav  the gear-warning horn: a steady two-tone buzz, full from its first sample
// Both are PCM, 22050 Hz, mono, 16 bits, and the same bytes on every build.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t rate = 22050;
constexpr double pi = 3.14159265358979323846;

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v));
    put16(out, static_cast<uint16_t>(v >> 16));
}

void put_id(std::vector<uint8_t>& out, const char* id) {
    out.insert(out.end(), id, id + 4);
}

bool write_wave(const std::string& path, const std::vector<double>& signal) {
    std::vector<uint8_t> data;
    for (double s : signal) {
        double clipped = s > 1.0 ? 1.0 : (s < -1.0 ? -1.0 : s);
        put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767.0))));
    }
    std::vector<uint8_t> file;
    put_id(file, "RIFF");
    put32(file, static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size()));
    put_id(file, "WAVE");
    put_id(file, "fmt ");
    put32(file, 16);
    put16(file, 1);  // PCM
    put16(file, 1);  // mono
    put32(file, rate);
    put32(file, rate * 2);
    put16(file, 2);
    put16(file, 16);
    put_id(file, "data");
    put32(file, static_cast<uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && written;
}

// A switch click, 60 ms: a burst of noise that dies within a few milliseconds, a ring near 2.4 kHz
// and a knock near 170 Hz.
std::vector<double> click() {
    std::vector<double> out(rate * 60 / 1000);
    uint32_t noise = 0x1234567u;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        noise = noise * 1664525u + 1013904223u;
        double white = static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
        double tick = 0.55 * white * std::exp(-t / 0.0012);
        double ring = 0.35 * std::sin(2 * pi * 2400 * t) * std::exp(-t / 0.006);
        double knock = 0.30 * std::sin(2 * pi * 170 * t) * std::exp(-t / 0.012);
        out[i] = tick + ring + knock;
    }
    return out;
}

// The horn, 0.5 s: two buzzing tones a major third apart (odd harmonics, a square-ish timbre), at
// full strength from the start, since the panel restarts it at every update while the warning
// holds; a 4 ms fade at the end keeps its stop clean.
std::vector<double> horn() {
    std::vector<double> out(rate / 2);
    const double tones[] = {330.0, 415.3};
    const size_t fade = rate * 4 / 1000;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double s = 0;
        for (double f : tones) {
            for (int h = 1; h <= 9; h += 2) {
                s += std::sin(2 * pi * f * h * t) / h;
            }
        }
        double level = i + fade >= out.size() ? static_cast<double>(out.size() - i) / fade : 1.0;
        out[i] = 0.3 * s * level;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel_sounds <folder>\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!write_wave(folder + "/clack2.wav", click()) || !write_wave(folder + "/gearwarn.wav", horn())) {
        std::fprintf(stderr, "panel_sounds: cannot write the sound files in %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
