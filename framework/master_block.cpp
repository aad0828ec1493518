/*
 * Connects this module to the panel-wide shared block. open_master_block attaches to a mapping
 * that already exists. create_master_block makes the mapping and zero-fills it.
 * release_master_block unmaps the view. master_connected records whether master_view may be read,
 * and open_master_block_once limits attachment to a single attempt.
 */
#include "master_block.h"

#include "platform/win32.h"

int32_t master_connected = 0;
master_block* master_view = nullptr;
int32_t master_open_done = 0;

void open_master_block() {
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, master_block_name);
    // Fails when no module has created the mapping yet; the module then stays disconnected.
    if (mapping == nullptr) {
        master_connected = 0;
        return;
    }
    master_view = static_cast<master_block*>(MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0));
    master_connected = master_view != nullptr ? 1 : 0;
    // The view keeps the block alive.
    CloseHandle(mapping);
}

void open_master_block_once() {
    if (master_open_done == 0) {
        open_master_block();
        // Set even when the open failed, so a missing block is not looked for again.
        master_open_done = 1;
    }
}

void create_master_block() {
    // The mapping handle stays open: the block lives until the process ends.
    HANDLE mapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, master_block_size, master_block_name);
    if (mapping == nullptr) {
        return;
    }
    master_view = static_cast<master_block*>(MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0));
    if (master_view != nullptr) {
        master_connected = 1;
        auto* words = reinterpret_cast<int32_t*>(master_view);
        // 552 / 4 = 138 int32 words cover the whole block.
        for (uint32_t i = 0; i < master_block_size / 4; ++i) {
            words[i] = 0;
        }
    }
}

void release_master_block() {
    // master_view keeps its old address; setting master_connected to 0 is what marks the view
    // unusable.
    UnmapViewOfFile(master_view);
    master_connected = 0;
}
