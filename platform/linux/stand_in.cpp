#include "platform/stand_in.h"

#include <ctime>
#include <map>

#include "platform/win32.h"
#include "registry.h"

namespace stand_in {
namespace {

struct pending_failure {
    // The count for fail_call("x", 2) is 1. The first call counts it down to 0 and passes; the
    // second call fails.
    int remaining;  // calls to let through before the failing one
    intptr_t result;
};

std::multimap<std::string, pending_failure>& failures() {
    static std::multimap<std::string, pending_failure> f;
    return f;
}

std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
}

bool clock_set = false;
int64_t clock_seconds = 0;
DWORD last_error = 0;

}  // namespace

void fail_call(const std::string& function, int nth, intptr_t result) {
    failures().emplace(function, pending_failure{nth - 1, result});
}

void clear_failures() {
    failures().clear();
}

bool should_fail(const char* function, intptr_t* result) {
    auto range = failures().equal_range(function);
    bool fail = false;
    for (auto it = range.first; it != range.second;) {
        // Each call of the function counts down every pending entry for it, and drops the entries
        // that reach zero. When several entries fire on one call, the first one's result is used.
        if (it->second.remaining == 0) {
            if (!fail) {
                fail = true;
                *result = it->second.result;
            }
            it = failures().erase(it);
        } else {
            --it->second.remaining;
            ++it;
        }
    }
    return fail;
}

const std::vector<std::string>& call_log() {
    return log();
}
void clear_call_log() {
    log().clear();
}
void log_call(const std::string& entry) {
    log().push_back(entry);
}

int live_count(const std::string& kind) {
    // Each part answers 0 for kinds it does not own, so the sum gives one part's count.
    return registry_live_count(kind) + global_memory_live_count(kind) + mmio_live_count(kind) + dsound_live_count(kind);
}

int64_t wall_clock() {
    return clock_set ? clock_seconds : static_cast<int64_t>(std::time(nullptr));
}

void set_wall_clock(int64_t seconds) {
    clock_set = true;
    clock_seconds = seconds;
}

void use_real_clock() {
    clock_set = false;
}

std::string native_path(const char* windows_path) {
    std::string path = windows_path != nullptr ? windows_path : "";
    // Only backslashes are turned into slashes; every other character is kept as it is.
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

}  // namespace stand_in

extern "C" DWORD WINAPI GetLastError() {
    return stand_in::last_error;
}
extern "C" void WINAPI SetLastError(DWORD error) {
    stand_in::last_error = error;
}

FILE* win32_fopen(const char* path, const char* mode) {
    stand_in::log_call(std::string("fopen(") + (path ? path : "") + "," + (mode ? mode : "") + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("fopen", &result)) {
        return nullptr;
    }
    return std::fopen(stand_in::native_path(path).c_str(), mode);
}
