// The Windows API the modules call, by its own names. The Windows build takes the real headers;
// the Linux build takes these declarations, defined by the stand-in library (libwin32_stand_in),
// which every module and the host link so that named objects are shared process-wide.
#pragma once

#if defined(_WIN32)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// Multimedia file I/O, wave formats, the compression manager and DirectSound (the sound library),
// in the order they build on one another.
// clang-format off
#include <mmsystem.h>
#include <mmreg.h>
#include <msacm.h>
#include <dsound.h>
// clang-format on

#include <cstdio>

// Paths in the modules are written with backslashes, as Windows takes them.
inline FILE* win32_fopen(const char* path, const char* mode) {
    // On Windows the C runtime takes backslash paths as they are, so the path and mode go to
    // std::fopen unchanged; the other build declares the same name for a definition of its own.
    return std::fopen(path, mode);
}

#else

#include <cstdint>
#include <cstdio>

#define WINAPI
#define WINAPIV
#define CALLBACK

// The integer types are fixed-width so the structures below keep their Windows layout in a 64-bit
// Linux build: DWORD and LONG stay 32 bits where unsigned long and long would be 64, and WORD
// stays 16.
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t UINT;
typedef char CHAR;
typedef void* HANDLE;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef DWORD* LPDWORD;
// LRESULT, LPARAM and SIZE_T are pointer-sized, as on Windows, so each can carry an address.
typedef intptr_t LRESULT;
// Each handle kind points to its own incomplete struct, so an HWND cannot be passed where an
// HINSTANCE is expected; HMODULE is the same type as HINSTANCE, as on Windows.
typedef struct stand_in_window* HWND;
typedef struct stand_in_instance* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef uintptr_t SIZE_T;
typedef intptr_t LPARAM;
typedef uint32_t ULONG;
// HRESULT is signed so that SUCCEEDED and FAILED can judge a result by its sign alone.
typedef LONG HRESULT;
typedef void* HGLOBAL;

// Only ever named through a pointer here, so the structure is declared without members.
struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// All bits set, so it differs from a null handle; in the Windows API, passing it as the file to
// CreateFileMappingA asks for a mapping that no file backs.
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)

// The reason codes a module's entry point receives, with the values Windows gives them.
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define FILE_MAP_WRITE 0x0002
#define FILE_MAP_READ 0x0004
#define PAGE_READWRITE 0x04

#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_PARAMETER 87
#define ERROR_ALREADY_EXISTS 183

extern "C" {
HANDLE WINAPI OpenFileMappingA(DWORD desired_access, BOOL inherit, LPCSTR name);
// The mapping size is split into high and low 32-bit halves: a 4096-byte mapping is size_high 0
// and size_low 4096; MapViewOfFile splits its offset the same way.
HANDLE WINAPI CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES attributes, DWORD protect, DWORD size_high,
                                 DWORD size_low, LPCSTR name);
LPVOID WINAPI MapViewOfFile(HANDLE mapping, DWORD desired_access, DWORD offset_high, DWORD offset_low, SIZE_T bytes);
BOOL WINAPI UnmapViewOfFile(LPCVOID view);
BOOL WINAPI CloseHandle(HANDLE handle);
DWORD WINAPI GetLastError();
void WINAPI SetLastError(DWORD error);

// WINAPIV marks the variadic calling convention on Windows and is empty here, so this is an
// ordinary C variadic function.
int WINAPIV wsprintfA(LPSTR buffer, LPCSTR format, ...);
}

// ---- Global memory: fixed blocks only (the handle is the block's address).

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
// GMEM_FIXED is zero, so GPTR has the same value as GMEM_ZEROINIT: a fixed block filled with
// zeros.
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

extern "C" {
// Because a fixed block's handle is its address, the pointer GlobalLock returns and the one
// GlobalHandle takes are the block itself.
HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID WINAPI GlobalLock(HGLOBAL memory);
BOOL WINAPI GlobalUnlock(HGLOBAL memory);
HGLOBAL WINAPI GlobalFree(HGLOBAL memory);
HGLOBAL WINAPI GlobalHandle(LPCVOID block);
}

// ---- Windows and message boxes.

#define MB_OK 0x00000000
#define MB_ICONERROR 0x00000010
#define IDOK 1

extern "C" {
HWND WINAPI GetActiveWindow();
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
}

// ---- Multimedia file I/O (RIFF files, buffered reading).

typedef UINT MMRESULT;
typedef DWORD FOURCC;
typedef char* HPSTR;
typedef struct stand_in_mmio* HMMIO;
typedef struct stand_in_task* HTASK;
typedef LRESULT(CALLBACK* LPMMIOPROC)(LPSTR info, UINT message, LPARAM first, LPARAM second);

// Packs four characters with the first in the lowest byte, so a FOURCC lies in little-endian
// memory in reading order: 'R','I','F','F' gives 0x52 | 0x49 << 8 | 0x46 << 16 | 0x46 << 24 =
// 0x46464952.
#define mmioFOURCC(a, b, c, d) \
    ((FOURCC)(BYTE)(a) | ((FOURCC)(BYTE)(b) << 8) | ((FOURCC)(BYTE)(c) << 16) | ((FOURCC)(BYTE)(d) << 24))
#define FOURCC_RIFF mmioFOURCC('R', 'I', 'F', 'F')
#define FOURCC_LIST mmioFOURCC('L', 'I', 'S', 'T')

// MMIO_READ is zero, the default open mode; MMIO_ALLOCBUF asks for an I/O buffer of
// MMIO_DEFAULTBUFFER bytes unless cchBuffer names another size, and MMIO_FINDCHUNK makes
// mmioDescend search for the chunk whose ckid is already set.
#define MMIO_READ 0x00000000
#define MMIO_ALLOCBUF 0x00010000
#define MMIO_FINDCHUNK 0x0010
#define MMIO_DEFAULTBUFFER 8192

#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_INVALHANDLE 5
#define MMSYSERR_NOTSUPPORTED 8
#define MMSYSERR_INVALFLAG 10
#define MMSYSERR_INVALPARAM 11

// File I/O errors start above MMIOERR_BASE so they do not collide with the MMSYSERR codes, which
// here run from 0 to 11.
#define MMIOERR_BASE 256
#define MMIOERR_FILENOTFOUND (MMIOERR_BASE + 1)
#define MMIOERR_OUTOFMEMORY (MMIOERR_BASE + 2)
#define MMIOERR_CANNOTOPEN (MMIOERR_BASE + 3)
#define MMIOERR_CANNOTCLOSE (MMIOERR_BASE + 4)
#define MMIOERR_CANNOTREAD (MMIOERR_BASE + 5)
#define MMIOERR_CANNOTWRITE (MMIOERR_BASE + 6)
#define MMIOERR_CANNOTSEEK (MMIOERR_BASE + 7)
#define MMIOERR_CANNOTEXPAND (MMIOERR_BASE + 8)
#define MMIOERR_CHUNKNOTFOUND (MMIOERR_BASE + 9)
#define MMIOERR_UNBUFFERED (MMIOERR_BASE + 10)

// cksize counts the data bytes after the eight-byte chunk header, fccType holds the form type of a
// RIFF or LIST chunk, and dwDataOffset is the file offset where the data begins.
struct MMCKINFO {
    FOURCC ckid;
    DWORD cksize;
    FOURCC fccType;
    DWORD dwDataOffset;
    DWORD dwFlags;
};
typedef MMCKINFO* LPMMCKINFO;

// For direct buffer access the Windows order is mmioGetInfo, then reading between pchNext and
// pchEndRead, mmioAdvance to refill once pchNext reaches pchEndRead, and mmioSetInfo to hand the
// moved pchNext back before other mmio calls.
struct MMIOINFO {
    DWORD dwFlags;
    FOURCC fccIOProc;
    LPMMIOPROC pIOProc;
    UINT wErrorRet;
    HTASK htask;
    LONG cchBuffer;
    HPSTR pchBuffer;
    HPSTR pchNext;
    HPSTR pchEndRead;
    HPSTR pchEndWrite;
    LONG lBufOffset;
    LONG lDiskOffset;
    DWORD adwInfo[3];
    DWORD dwReserved1;
    DWORD dwReserved2;
    HMMIO hmmio;
};
typedef MMIOINFO* LPMMIOINFO;

extern "C" {
HMMIO WINAPI mmioOpenA(LPSTR path, LPMMIOINFO info, DWORD flags);
MMRESULT WINAPI mmioClose(HMMIO file, UINT flags);
LONG WINAPI mmioRead(HMMIO file, HPSTR destination, LONG bytes);
LONG WINAPI mmioSeek(HMMIO file, LONG offset, int origin);
MMRESULT WINAPI mmioGetInfo(HMMIO file, LPMMIOINFO info, UINT flags);
MMRESULT WINAPI mmioSetInfo(HMMIO file, const MMIOINFO* info, UINT flags);
MMRESULT WINAPI mmioAdvance(HMMIO file, LPMMIOINFO info, UINT flags);
MMRESULT WINAPI mmioDescend(HMMIO file, LPMMCKINFO chunk, const MMCKINFO* parent, UINT flags);
MMRESULT WINAPI mmioAscend(HMMIO file, LPMMCKINFO chunk, UINT flags);
}

// ---- Wave formats and the compression manager.

#define WAVE_FORMAT_PCM 1

#pragma pack(push, 1)
// Packed to one byte: the fields total 18 bytes, and natural alignment would round the struct up
// to 20 for its DWORDs, so it would no longer match the wave format as files store it; the
// assertion below checks the size.
struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    // cbSize counts extra format bytes that follow the struct; PCM has none.
    WORD cbSize;
};
#pragma pack(pop)
static_assert(sizeof(WAVEFORMATEX) == 18);
typedef WAVEFORMATEX* LPWAVEFORMATEX;

typedef struct stand_in_acm_object* HACMOBJ;
// With this metric acmMetrics writes the largest format size any installed codec needs, so a
// caller can allocate a WAVEFORMATEX with room for its extra bytes.
#define ACM_METRIC_MAX_SIZE_FORMAT 50

extern "C" MMRESULT WINAPI acmMetrics(HACMOBJ object, UINT metric, LPVOID value);

// ---- DirectSound: the device and its secondary buffers, as COM interfaces.

#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

#define DS_OK ((HRESULT)0)
#define DSERR_GENERIC ((HRESULT)0x80004005)
#define DSERR_UNSUPPORTED ((HRESULT)0x80004001)
#define DSERR_INVALIDPARAM ((HRESULT)0x80070057)
#define DSERR_OUTOFMEMORY ((HRESULT)0x8007000E)
#define DSERR_NOAGGREGATION ((HRESULT)0x80040110)
#define DSERR_ALLOCATED ((HRESULT)0x8878000A)
#define DSERR_CONTROLUNAVAIL ((HRESULT)0x8878001E)
#define DSERR_INVALIDCALL ((HRESULT)0x88780032)
#define DSERR_PRIOLEVELNEEDED ((HRESULT)0x88780046)
#define DSERR_BADFORMAT ((HRESULT)0x88780064)
#define DSERR_NODRIVER ((HRESULT)0x88780078)
#define DSERR_BUFFERLOST ((HRESULT)0x88780096)

#define DSSCL_NORMAL 0x00000001

// Capability flags are single bits that combine with OR; a buffer takes SetVolume, SetPan or a
// frequency change only if the matching CTRL flag was asked for when it was created.
#define DSBCAPS_PRIMARYBUFFER 0x00000001
#define DSBCAPS_STATIC 0x00000002
#define DSBCAPS_LOCHARDWARE 0x00000004
#define DSBCAPS_LOCSOFTWARE 0x00000008
#define DSBCAPS_CTRLFREQUENCY 0x00000020
#define DSBCAPS_CTRLPAN 0x00000040
#define DSBCAPS_CTRLVOLUME 0x00000080

#define DSBSTATUS_PLAYING 0x00000001
#define DSBSTATUS_BUFFERLOST 0x00000002
#define DSBSTATUS_LOOPING 0x00000004

#define DSBPLAY_LOOPING 0x00000001
// FROMWRITECURSOR makes Lock ignore its offset and start at the write cursor; ENTIREBUFFER makes
// it ignore the byte count and lock the whole buffer.
#define DSBLOCK_FROMWRITECURSOR 0x00000001
#define DSBLOCK_ENTIREBUFFER 0x00000002

// Volume is attenuation in hundredths of a decibel: 0 is full level and -10000 is 100 dB down; pan
// uses the same scale, negative toward the left channel.
#define DSBVOLUME_MIN (-10000)
#define DSBVOLUME_MAX 0
#define DSBPAN_LEFT (-10000)
#define DSBPAN_CENTER 0
#define DSBPAN_RIGHT 10000
#define DSBSIZE_MIN 4
#define DSBSIZE_MAX 0x0FFFFFFF

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
typedef const GUID* LPCGUID;
struct IUnknown;
typedef IUnknown* LPUNKNOWN;

// The buffer description in its first form (20 bytes in a 32-bit process).
struct DSBUFFERDESC {
    // dwSize must hold sizeof(DSBUFFERDESC), which tells the callee which form it received; in a
    // 64-bit process the pointer makes it 24 bytes.
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    LPWAVEFORMATEX lpwfxFormat;
};
typedef const DSBUFFERDESC* LPCDSBUFFERDESC;

struct DSBCAPS {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwUnlockTransferRate;
    DWORD dwPlayCpuOverhead;
};
typedef DSBCAPS* LPDSBCAPS;

// The methods the panel calls, in the interfaces' own names. Objects come from DirectSoundCreate
// and CreateSoundBuffer and go with their last Release.
struct IDirectSoundBuffer {
    // Declaration order fixes each object's virtual table, so the code that implements these
    // interfaces and every module that calls them must be built from these same declarations.
    virtual ULONG WINAPI AddRef() = 0;
    virtual ULONG WINAPI Release() = 0;
    virtual HRESULT WINAPI GetCaps(LPDSBCAPS caps) = 0;
    virtual HRESULT WINAPI GetCurrentPosition(LPDWORD play, LPDWORD write) = 0;
    virtual HRESULT WINAPI GetStatus(LPDWORD status) = 0;
    // Lock returns the region in two parts when it wraps past the buffer's end, otherwise second
    // is null and second_bytes zero; Unlock must get back the same pointers with the byte counts
    // actually written.
    virtual HRESULT WINAPI Lock(DWORD offset, DWORD bytes, LPVOID* first, LPDWORD first_bytes, LPVOID* second,
                                LPDWORD second_bytes, DWORD flags) = 0;
    virtual HRESULT WINAPI Play(DWORD reserved, DWORD priority, DWORD flags) = 0;
    virtual HRESULT WINAPI SetCurrentPosition(DWORD position) = 0;
    virtual HRESULT WINAPI SetVolume(LONG volume) = 0;
    virtual HRESULT WINAPI SetPan(LONG pan) = 0;
    virtual HRESULT WINAPI Stop() = 0;
    virtual HRESULT WINAPI Unlock(LPVOID first, DWORD first_bytes, LPVOID second, DWORD second_bytes) = 0;

 protected:
    // Protected and non-virtual, so delete on an interface pointer does not compile and Release
    // stays the only way out.
    ~IDirectSoundBuffer() = default;
};
typedef IDirectSoundBuffer* LPDIRECTSOUNDBUFFER;

struct IDirectSound {
    virtual ULONG WINAPI AddRef() = 0;
    virtual ULONG WINAPI Release() = 0;
    // outer must be null, since DirectSound does not support aggregation (DSERR_NOAGGREGATION).
    virtual HRESULT WINAPI CreateSoundBuffer(LPCDSBUFFERDESC description, LPDIRECTSOUNDBUFFER* buffer,
                                             LPUNKNOWN outer) = 0;
    // In DirectSound the cooperative level is set before any buffer is created.
    virtual HRESULT WINAPI SetCooperativeLevel(HWND window, DWORD level) = 0;

 protected:
    ~IDirectSound() = default;
};
typedef IDirectSound* LPDIRECTSOUND;

// A null device selects the default sound device.
extern "C" HRESULT WINAPI DirectSoundCreate(LPCGUID device, LPDIRECTSOUND* sound, LPUNKNOWN outer);

// Opens a file by a Windows path: backslashes separate folders.
FILE* win32_fopen(const char* path, const char* mode);

#endif
