// The Windows API the modules call, by its own names. The Windows build takes the real headers;
// the Linux build takes these declarations, defined by the stand-in library (libwin32_stand_in),
// which every module and the host link so that named objects are shared process-wide.
#pragma once

#if defined(_WIN32)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>

// Paths in the modules are written with backslashes, as Windows takes them.
inline FILE* win32_fopen(const char* path, const char* mode) {
    return std::fopen(path, mode);
}

#else

#include <cstdint>
#include <cstdio>

#define WINAPI
#define WINAPIV
#define CALLBACK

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
typedef intptr_t LRESULT;
typedef struct stand_in_window* HWND;
typedef struct stand_in_instance* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef uintptr_t SIZE_T;

struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)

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
HANDLE WINAPI CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES attributes, DWORD protect, DWORD size_high,
                                 DWORD size_low, LPCSTR name);
LPVOID WINAPI MapViewOfFile(HANDLE mapping, DWORD desired_access, DWORD offset_high, DWORD offset_low, SIZE_T bytes);
BOOL WINAPI UnmapViewOfFile(LPCVOID view);
BOOL WINAPI CloseHandle(HANDLE handle);
DWORD WINAPI GetLastError();
void WINAPI SetLastError(DWORD error);

int WINAPIV wsprintfA(LPSTR buffer, LPCSTR format, ...);
}

// Opens a file by a Windows path: backslashes separate folders.
FILE* win32_fopen(const char* path, const char* mode);

#endif
