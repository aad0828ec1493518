// Vidarado's WAV file reader: opens a RIFF/WAVE file through the multimedia file services, takes
// its format chunk into a new WAVEFORMATEX record and copies the data chunk's sample bytes.
//
// Calling order: wave_open, wave_seek_data, wave_read once or more, then wave_close (or mmioClose
// alone when the caller keeps the format record). Records and sample blocks are fixed blocks of
// global memory, owned by whoever receives them. Every handle, pointer and count handed out is null
// or 0 after a failure.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// Result codes: 0 for success, these, 1 when the I/O buffer record could not be had, or an error of
// the multimedia file services passed on unchanged (MMIOERR_CHUNKNOTFOUND, for instance).
constexpr int32_t wave_err_no_memory = 0xE000;
constexpr int32_t wave_err_cannot_open = 0xE100;
constexpr int32_t wave_err_not_wave = 0xE101;
constexpr int32_t wave_err_cannot_read_format = 0xE102;
constexpr int32_t wave_err_data_ended = 0xE103;

// Opens the file and reads its format chunk. On success the file stands just behind the format
// chunk and the RIFF chunk record describes the file's RIFF chunk. On failure the file is closed.
int32_t wave_open(const char* path, HMMIO* file, WAVEFORMATEX** format, MMCKINFO* riff_chunk);

// Finds the data chunk; on success the file stands at its first sample byte.
int32_t wave_seek_data(HMMIO file, MMCKINFO* data_chunk, const MMCKINFO* riff_chunk);

// Copies up to count bytes of the data chunk into the destination; the data chunk record's size
// counts down the bytes not yet taken.
int32_t wave_read(HMMIO file, uint32_t count, BYTE* destination, MMCKINFO* data_chunk, uint32_t* bytes_read);

// Frees the format record and closes the file, each if there is one, and nulls both. Gives 0.
int32_t wave_close(HMMIO* file, WAVEFORMATEX** format);

// Reads the whole file. On success the caller owns the format record and the sample block, and the
// size is the data chunk's size.
int32_t wave_load(const char* path, uint32_t* size, WAVEFORMATEX** format, BYTE** data);

// 1 when the file opens as a wave file with format tag 1 (PCM), else 0. Leaves nothing open.
int32_t wave_is_pcm(const char* path);
