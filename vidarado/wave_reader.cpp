/*
 * Reads WAV files with the multimedia file services' buffered I/O, in steps the caller chains.
 * wave_open descends into the RIFF chunk, checks the form type, finds the format chunk and turns
 * it into a WAVEFORMATEX record sized for its extra bytes; wave_seek_data goes back to the RIFF
 * chunk's first inner chunk and finds the data chunk; wave_read copies samples straight from the
 * service's buffer. wave_load runs the three and frees what it took on any failure, and
 * wave_is_pcm opens a file only to look at its tag.
 */
#include "vidarado/wave_reader.h"

#include <cstring>

namespace {

constexpr uint32_t common_format_bytes = 16;  // tag, channels, rate, byte rate, alignment, bits
constexpr uint32_t format_record_head = 18;   // the common fields and cbSize

// Closes the file and nulls the handle, if it is open.
void close_file(HMMIO* file) {
    if (*file != nullptr) {
        mmioClose(*file, 0);
        *file = nullptr;
    }
}

// Frees a fixed block of global memory, if there is one, and nulls the pointer.
template <typename T>
void free_fixed(T** block) {
    if (*block != nullptr) {
        // A GMEM_FIXED block's pointer serves as its handle, so it goes back to GlobalFree as it
        // is.
        GlobalFree(static_cast<HGLOBAL>(*block));
        *block = nullptr;
    }
}

// Undoes a partly done wave_open and passes its result through, so every failure leaves both
// outputs null.
int32_t open_failed(int32_t result, HMMIO* file, WAVEFORMATEX** format) {
    free_fixed(format);
    close_file(file);
    return result;
}

}  // namespace

int32_t wave_open(const char* path, HMMIO* file, WAVEFORMATEX** format, MMCKINFO* riff_chunk) {
    *format = nullptr;
    *file = nullptr;
    // The service takes a writable name but only writes it when asked to parse it.
    *file = mmioOpenA(const_cast<LPSTR>(path), nullptr, MMIO_ALLOCBUF | MMIO_READ);
    if (*file == nullptr) {
        return wave_err_cannot_open;
    }
    // With no parent and no flags this reads the first chunk header in the file: the RIFF chunk's
    // id, size and form type. An empty file fails here.
    MMRESULT status = mmioDescend(*file, riff_chunk, nullptr, 0);
    if (status != MMSYSERR_NOERROR) {
        return open_failed(static_cast<int32_t>(status), file, format);
    }
    // RIFX files, and RIFF files of another form type such as AVI, stop here.
    if (riff_chunk->ckid != FOURCC_RIFF || riff_chunk->fccType != mmioFOURCC('W', 'A', 'V', 'E')) {
        return open_failed(wave_err_not_wave, file, format);
    }
    MMCKINFO format_chunk{};
    format_chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    // The search stays inside the RIFF chunk and skips any chunks before the format chunk; a
    // failure, such as no format chunk, is passed on as the service's own code.
    status = mmioDescend(*file, &format_chunk, riff_chunk, MMIO_FINDCHUNK);
    if (status != MMSYSERR_NOERROR) {
        return open_failed(static_cast<int32_t>(status), file, format);
    }
    // Fewer than 16 bytes cannot hold the common fields.
    if (format_chunk.cksize < common_format_bytes) {
        return open_failed(wave_err_not_wave, file, format);
    }
    char common[common_format_bytes];
    if (mmioRead(*file, common, common_format_bytes) != static_cast<LONG>(common_format_bytes)) {
        return open_failed(wave_err_cannot_read_format, file, format);
    }
    WORD tag = 0;
    std::memcpy(&tag, common, sizeof tag);
    WORD extra_size = 0;
    // Only non-PCM tags read cbSize, so a PCM record always gets cbSize 0 and any further bytes in
    // its chunk are left for mmioAscend to skip.
    if (tag != WAVE_FORMAT_PCM) {
        if (mmioRead(*file, reinterpret_cast<HPSTR>(&extra_size), sizeof extra_size) !=
            static_cast<LONG>(sizeof extra_size)) {
            return open_failed(wave_err_cannot_read_format, file, format);
        }
    }
    *format = static_cast<WAVEFORMATEX*>(GlobalAlloc(GMEM_FIXED, format_record_head + extra_size));
    if (*format == nullptr) {
        return open_failed(wave_err_no_memory, file, format);
    }
    // The record keeps the chunk's layout: the common fields, then cbSize at offset 16 and the
    // extra bytes from offset 18.
    std::memcpy(*format, common, common_format_bytes);
    (*format)->cbSize = extra_size;
    if (extra_size != 0) {
        HPSTR extra = reinterpret_cast<HPSTR>(*format) + format_record_head;
        // A short read of the extra bytes counts as not a wave file, unlike a short read of the
        // common fields or of cbSize.
        if (mmioRead(*file, extra, extra_size) != static_cast<LONG>(extra_size)) {
            return open_failed(wave_err_not_wave, file, format);
        }
    }
    // Ascending moves past the rest of the chunk and its pad byte, however much of it was read.
    status = mmioAscend(*file, &format_chunk, 0);
    if (status != MMSYSERR_NOERROR) {
        return open_failed(static_cast<int32_t>(status), file, format);
    }
    return 0;
}

int32_t wave_seek_data(HMMIO file, MMCKINFO* data_chunk, const MMCKINFO* riff_chunk) {
    // The inner chunks begin just past the form type; the search starts there.
    mmioSeek(file, static_cast<LONG>(riff_chunk->dwDataOffset + sizeof(FOURCC)), SEEK_SET);
    // Starting again from the first inner chunk, not from behind the format chunk, lets a data
    // chunk placed before the format chunk be found.
    data_chunk->ckid = mmioFOURCC('d', 'a', 't', 'a');
    return static_cast<int32_t>(mmioDescend(file, data_chunk, riff_chunk, MMIO_FINDCHUNK));
}

int32_t wave_read(HMMIO file, uint32_t count, BYTE* destination, MMCKINFO* data_chunk, uint32_t* bytes_read) {
    *bytes_read = 0;
    MMIOINFO info{};
    if (mmioGetInfo(file, &info, 0) != MMSYSERR_NOERROR) {
        return 1;
    }
    // The request is cut to the bytes the chunk still holds: asking 5000 of a 1000-byte chunk
    // takes 1000 and leaves its size at 0.
    uint32_t wanted = count > data_chunk->cksize ? data_chunk->cksize : count;
    data_chunk->cksize -= wanted;
    // Straight out of the service's buffer, refilled whenever it runs dry.
    uint32_t copied = 0;
    while (copied < wanted) {
        // An empty buffer is refilled; if it is still empty, the file ended before the chunk's
        // declared size, as with a data chunk declaring 5000 bytes over 1000.
        if (info.pchNext == info.pchEndRead) {
            MMRESULT status = mmioAdvance(file, &info, MMIO_READ);
            if (status != MMSYSERR_NOERROR) {
                return static_cast<int32_t>(status);
            }
            if (info.pchNext == info.pchEndRead) {
                return wave_err_data_ended;
            }
        }
        uint32_t available = static_cast<uint32_t>(info.pchEndRead - info.pchNext);
        uint32_t take = wanted - copied < available ? wanted - copied : available;
        std::memcpy(destination + copied, info.pchNext, take);
        info.pchNext += take;
        copied += take;
    }
    // Writing the advanced buffer pointer back keeps the service's position in step with the bytes
    // taken; without it the next read would give them again.
    MMRESULT status = mmioSetInfo(file, &info, 0);
    if (status != MMSYSERR_NOERROR) {
        return static_cast<int32_t>(status);
    }
    *bytes_read = wanted;
    return 0;
}

// Either may already be null; the result is always 0.
int32_t wave_close(HMMIO* file, WAVEFORMATEX** format) {
    free_fixed(format);
    close_file(file);
    return 0;
}

int32_t wave_load(const char* path, uint32_t* size, WAVEFORMATEX** format, BYTE** data) {
    *data = nullptr;
    *format = nullptr;
    *size = 0;
    HMMIO file = nullptr;
    MMCKINFO riff_chunk{};
    int32_t result = wave_open(path, &file, format, &riff_chunk);
    // wave_open has already closed the file and freed the record.
    if (result != 0) {
        return result;
    }
    MMCKINFO data_chunk{};
    result = wave_seek_data(file, &data_chunk, &riff_chunk);
    // The sample block is sized from the data chunk's header, before any sample is read.
    if (result == 0) {
        *data = static_cast<BYTE*>(GlobalAlloc(GMEM_FIXED, data_chunk.cksize));
        if (*data == nullptr) {
            result = wave_err_no_memory;
        }
    }
    uint32_t bytes_read = 0;
    if (result == 0) {
        // The whole chunk is read in one call, so on success bytes_read equals the chunk's size.
        result = wave_read(file, data_chunk.cksize, *data, &data_chunk, &bytes_read);
    }
    // One path for every later failure frees the samples and the record and closes the file,
    // leaving all outputs null or 0.
    if (result != 0) {
        free_fixed(data);
        free_fixed(format);
        close_file(&file);
        return result;
    }
    *size = bytes_read;
    // On success only the file is closed; wave_close would also free the record, which the caller
    // now owns.
    close_file(&file);
    return 0;
}

int32_t wave_is_pcm(const char* path) {
    HMMIO file = nullptr;
    WAVEFORMATEX* format = nullptr;
    MMCKINFO riff_chunk{};
    // wave_open cleans up after itself on failure, so nothing is left to close.
    if (wave_open(path, &file, &format, &riff_chunk) != 0) {
        return 0;
    }
    // Only the tag is looked at; the data chunk is never sought, so a PCM file whose data fails to
    // load still counts.
    bool pcm = format->wFormatTag == WAVE_FORMAT_PCM;
    wave_close(&file, &format);
    return pcm ? 1 : 0;
}
