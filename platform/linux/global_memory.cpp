// Global memory: fixed blocks, whose handle is the block's own address. Moveable blocks are not
// offered. Freeing what is not a live block aborts, as a heap would on a bad free.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/stand_in.h"
#include "platform/win32.h"
#include "registry.h"

namespace {

constexpr size_t default_limit = size_t{1} << 31;

std::map<const void*, size_t> blocks;
size_t live_bytes = 0;
size_t limit = default_limit;

std::string address(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

// Logs the call on a block and answers an injected failure: true, with the result to give.
bool injected(const char* name, const void* block, intptr_t* result) {
    stand_in::log_call(std::string(name) + "(" + address(block) + ")");
    return stand_in::should_fail(name, result);
}

bool is_block(const void* p) {
    return p != nullptr && blocks.count(p) != 0;
}

}  // namespace

namespace stand_in {

void set_global_memory_limit(size_t bytes) {
    limit = bytes == 0 ? default_limit : bytes;
}

int global_memory_live_count(const std::string& kind) {
    return kind == "global" ? static_cast<int>(blocks.size()) : 0;
}

}  // namespace stand_in

extern "C" HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    stand_in::log_call("GlobalAlloc(" + std::to_string(flags) + "," + std::to_string(bytes) + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("GlobalAlloc", &result)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return reinterpret_cast<HGLOBAL>(result);
    }
    if ((flags & ~static_cast<UINT>(GMEM_ZEROINIT)) != GMEM_FIXED) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (bytes > limit || live_bytes > limit - bytes) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // A block of 0 bytes is still a block of its own.
    void* block =
        (flags & GMEM_ZEROINIT) != 0 ? std::calloc(bytes == 0 ? 1 : bytes, 1) : std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    blocks.emplace(block, bytes);
    live_bytes += bytes;
    SetLastError(ERROR_SUCCESS);
    return block;
}

extern "C" LPVOID WINAPI GlobalLock(HGLOBAL memory) {
    intptr_t result = 0;
    if (injected("GlobalLock", memory, &result)) {
        return reinterpret_cast<LPVOID>(result);
    }
    if (!is_block(memory)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return memory;
}

extern "C" BOOL WINAPI GlobalUnlock(HGLOBAL memory) {
    intptr_t result = 0;
    if (injected("GlobalUnlock", memory, &result)) {
        return static_cast<BOOL>(result);
    }
    if (!is_block(memory)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // A fixed block has no lock count: it is never locked any more once unlocked.
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

extern "C" HGLOBAL WINAPI GlobalFree(HGLOBAL memory) {
    intptr_t result = 0;
    if (injected("GlobalFree", memory, &result)) {
        return reinterpret_cast<HGLOBAL>(result);
    }
    if (memory == nullptr) {
        return nullptr;
    }
    auto it = blocks.find(memory);
    if (it == blocks.end()) {
        std::fprintf(stderr, "GlobalFree: %p is not a live global memory block\n", memory);
        std::abort();
    }
    live_bytes -= it->second;
    blocks.erase(it);
    std::free(memory);
    return nullptr;
}

extern "C" HGLOBAL WINAPI GlobalHandle(LPCVOID block) {
    intptr_t result = 0;
    if (injected("GlobalHandle", block, &result)) {
        return reinterpret_cast<HGLOBAL>(result);
    }
    if (!is_block(block)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return const_cast<void*>(block);
}
