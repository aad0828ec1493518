// The Audio Compression Manager's metrics, as far as a wave reader asks: the largest format record
// of the installed drivers. Only the PCM converter is installed.
#include <cstring>
#include <string>

#include "platform/stand_in.h"
#include "platform/win32.h"

extern "C" MMRESULT WINAPI acmMetrics(HACMOBJ object, UINT metric, LPVOID value) {
    stand_in::log_call("acmMetrics(" + std::to_string(metric) + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("acmMetrics", &result)) {
        return static_cast<MMRESULT>(result);
    }
    if (value == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    if (object != nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    if (metric != ACM_METRIC_MAX_SIZE_FORMAT) {
        return MMSYSERR_NOTSUPPORTED;
    }
    // The PCM converter's largest format record is a WAVEFORMATEX.
    DWORD largest = sizeof(WAVEFORMATEX);
    std::memcpy(value, &largest, sizeof largest);
    return MMSYSERR_NOERROR;
}
