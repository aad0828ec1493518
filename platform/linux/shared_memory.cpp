// Named shared memory. A memory object is a memfd; every view is a separate mapping of it, so two
// views of one block have different addresses and an unmapped view really is gone. An object lives
// while any handle to it or any view of it exists; a name finds the object only while it lives.
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/stand_in.h"
#include "platform/win32.h"
#include "registry.h"

namespace {

// A memory object lives until both its handle count and its view count are zero; every decrement
// is followed by drop_if_unused.
struct memory_object {
    // Empty for an unnamed object; an empty name is never entered in named_objects.
    std::string name;
    int fd = -1;
    size_t size = 0;
    int handles = 0;
    int views = 0;
};

struct handle_record {
    memory_object* object;
};

std::map<std::string, memory_object*> named_objects;
// Owns every live object, keyed by its own address. named_objects and the handle records hold
// plain pointers into it.
std::map<memory_object*, std::unique_ptr<memory_object>> objects;
std::map<handle_record*, std::unique_ptr<handle_record>> handles;
// Maps each view's address to its object, so an unmap can find and count down the right object.
std::map<const void*, memory_object*> views;

void drop_if_unused(memory_object* object) {
    if (object->handles > 0 || object->views > 0) {
        return;
    }
    // The name is removed first, before the object and its name string are destroyed, so
    // OpenFileMappingA can no longer find a dead object.
    if (!object->name.empty()) {
        named_objects.erase(object->name);
    }
    close(object->fd);
    objects.erase(object);
}

HANDLE new_handle(memory_object* object) {
    // Each call makes a new record even for the same object. Opening a name twice therefore yields
    // two handles, and each one needs its own CloseHandle.
    auto record = std::make_unique<handle_record>(handle_record{object});
    handle_record* raw = record.get();
    handles.emplace(raw, std::move(record));
    ++object->handles;
    return raw;
}

std::string text(const char* s) {
    return s != nullptr ? s : "(null)";
}

}  // namespace

namespace stand_in {
int registry_live_count(const std::string& kind) {
    if (kind == "mapping") {
        return static_cast<int>(objects.size());
    }
    if (kind == "handle") {
        return static_cast<int>(handles.size());
    }
    if (kind == "view") {
        return static_cast<int>(views.size());
    }
    return 0;
}
}  // namespace stand_in

extern "C" HANDLE WINAPI OpenFileMappingA(DWORD desired_access, BOOL inherit, LPCSTR name) {
    stand_in::log_call("OpenFileMappingA(" + std::to_string(desired_access) + "," + std::to_string(inherit) + "," +
                       text(name) + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("OpenFileMappingA", &result)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return reinterpret_cast<HANDLE>(result);
    }
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The lookup succeeds only while the object lives. Once its last handle and view are gone, the
    // name is no longer found.
    auto it = named_objects.find(name);
    if (it == named_objects.end()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return new_handle(it->second);
}

extern "C" HANDLE WINAPI CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES, DWORD protect, DWORD size_high,
                                            DWORD size_low, LPCSTR name) {
    stand_in::log_call("CreateFileMappingA(" + std::to_string(protect) + "," + std::to_string(size_high) + "," +
                       std::to_string(size_low) + "," + text(name) + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("CreateFileMappingA", &result)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return reinterpret_cast<HANDLE>(result);
    }
    // Only memory backed by the paging file is offered.
    if (file != INVALID_HANDLE_VALUE || size_high != 0 || size_low == 0 || protect != PAGE_READWRITE) {
        // Only anonymous memory backed by the paging file is accepted: a nonzero size below 4 GiB,
        // mapped read-write.
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (name != nullptr) {
        auto it = named_objects.find(name);
        if (it != named_objects.end()) {
            // For an existing name, a new handle to that same object is returned. The requested
            // size is not used, and the last error is ERROR_ALREADY_EXISTS alongside a valid
            // handle.
            SetLastError(ERROR_ALREADY_EXISTS);
            return new_handle(it->second);
        }
    }
    int fd = memfd_create(name != nullptr ? name : "anonymous", MFD_CLOEXEC);
    // ftruncate gives the memfd its size, filled with zero bytes. If either step fails, the
    // descriptor is closed before failing.
    if (fd < 0 || ftruncate(fd, size_low) != 0) {
        if (fd >= 0) {
            close(fd);
        }
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto object = std::make_unique<memory_object>();
    object->name = name != nullptr ? name : "";
    object->fd = fd;
    object->size = size_low;
    memory_object* raw = object.get();
    objects.emplace(raw, std::move(object));
    if (name != nullptr) {
        named_objects.emplace(name, raw);
    }
    SetLastError(ERROR_SUCCESS);
    return new_handle(raw);
}

extern "C" LPVOID WINAPI MapViewOfFile(HANDLE mapping, DWORD desired_access, DWORD offset_high, DWORD offset_low,
                                       SIZE_T bytes) {
    stand_in::log_call("MapViewOfFile(" + std::to_string(desired_access) + "," + std::to_string(offset_high) + "," +
                       std::to_string(offset_low) + "," + std::to_string(bytes) + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("MapViewOfFile", &result)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return reinterpret_cast<LPVOID>(result);
    }
    auto it = handles.find(static_cast<handle_record*>(mapping));
    if (it == handles.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    memory_object* object = it->second->object;
    // A view always starts at offset 0. A byte count of 0 maps the whole object, and a count
    // larger than the object is refused.
    if (offset_high != 0 || offset_low != 0 || bytes > object->size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    size_t length = bytes == 0 ? object->size : bytes;
    // Only FILE_MAP_WRITE adds write permission; otherwise the view is read-only.
    int prot = PROT_READ | ((desired_access & FILE_MAP_WRITE) != 0 ? PROT_WRITE : 0);
    // MAP_SHARED makes a write through one view visible through every other view of the same
    // memfd.
    void* view = mmap(nullptr, length, prot, MAP_SHARED, object->fd, 0);
    if (view == MAP_FAILED) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    views.emplace(view, object);
    ++object->views;
    SetLastError(ERROR_SUCCESS);
    return view;
}

extern "C" BOOL WINAPI UnmapViewOfFile(LPCVOID view) {
    stand_in::log_call("UnmapViewOfFile");
    intptr_t result = 0;
    if (stand_in::should_fail("UnmapViewOfFile", &result)) {
        return static_cast<BOOL>(result);
    }
    auto it = views.find(view);
    if (it == views.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    memory_object* object = it->second;
    munmap(const_cast<void*>(view), object->size);
    views.erase(it);
    --object->views;
    // Unmapping the last view after every handle is closed frees the object.
    drop_if_unused(object);
    return TRUE;
}

extern "C" BOOL WINAPI CloseHandle(HANDLE handle) {
    stand_in::log_call("CloseHandle");
    intptr_t result = 0;
    if (stand_in::should_fail("CloseHandle", &result)) {
        return static_cast<BOOL>(result);
    }
    auto it = handles.find(static_cast<handle_record*>(handle));
    if (it == handles.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    memory_object* object = it->second->object;
    // The handle record is erased first, and then the object's count drops, which may free the
    // object.
    handles.erase(it);
    --object->handles;
    drop_if_unused(object);
    return TRUE;
}
