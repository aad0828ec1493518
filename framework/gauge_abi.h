// Calling convention and export markers for everything that crosses the boundary between a gauge
// module and its host.
#pragma once

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define GAUGE_CALL __attribute__((stdcall))
#else
// x86-64 has a single calling convention; the attribute would only draw a warning.
#define GAUGE_CALL
#endif

#if defined(_WIN32)
#define GAUGE_EXPORT extern "C" __declspec(dllexport)
#else
#define GAUGE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The i686 build is the one whose record layout the host reads; the Linux build differs only by
// pointer width.
#if defined(_WIN32) && !defined(_WIN64)
#define GAUGE_HOST_LAYOUT 1
#else
#define GAUGE_HOST_LAYOUT 0
#endif
