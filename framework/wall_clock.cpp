#include "wall_clock.h"

#if defined(_WIN32)
#include <ctime>

int64_t wall_clock_seconds() {
    return static_cast<int64_t>(_time64(nullptr));
}
#else
#include "platform/stand_in.h"

int64_t wall_clock_seconds() {
    return stand_in::wall_clock();
}
#endif
