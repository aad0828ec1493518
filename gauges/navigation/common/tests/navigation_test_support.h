// Checks that the navigation instruments' tests share: the key events a host recorded, a mouse
// list against its table, an element chain, a failure list, and a pixel's colour in a frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "host/panel_host.h"

namespace navigation_test {

using raised = std::vector<std::pair<uint32_t, int32_t>>;

inline raised events_of(const host::panel_host& h) {
    raised out;
    for (const host::key_event& e : h.key_events()) {
        out.emplace_back(e.id, e.value);
    }
    return out;
}

struct mouse_row {
    int32_t kind;
    int32_t x, y, width, height;
    int32_t cursor;
    uint32_t help;
    uint32_t flags;
    uint32_t key_event;
};

constexpr uint32_t click_repeat = 0x20200000;
constexpr uint32_t click_only = 0x20000000;

// Every row's fields but the callback.
inline void expect_mouse_rows(const mouse_rect* list, const std::vector<mouse_row>& table) {
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const mouse_row& want = table[i];
        const mouse_rect& r = list[i];
        EXPECT_EQ(r.kind, want.kind);
        EXPECT_EQ(r.x, want.x);
        EXPECT_EQ(r.y, want.y);
        EXPECT_EQ(r.width, want.width);
        EXPECT_EQ(r.height, want.height);
        EXPECT_EQ(r.cursor, want.cursor);
        EXPECT_EQ(r.help_id, want.help);
        EXPECT_EQ(r.flags, want.flags);
        EXPECT_EQ(r.key_event, want.key_event);
        EXPECT_EQ(r.zero, 0u);
    }
}

// One chain in drawing order: each element's next list holds only the element after it.
inline void expect_chain(const std::vector<element_header*>& all) {
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        if (i + 1 < all.size()) {
            ASSERT_NE(all[i]->next_element_list, nullptr);
            EXPECT_EQ(all[i]->next_element_list[0], all[i + 1]);
            EXPECT_EQ(all[i]->next_element_list[1], nullptr);
        } else {
            EXPECT_EQ(all[i]->next_element_list, nullptr);
        }
    }
}

// A failure list's rows {key, action} up to its end row.
inline std::vector<std::pair<int32_t, int32_t>> failures_of(const element_header* e) {
    std::vector<std::pair<int32_t, int32_t>> out;
    if (e->failure_list == nullptr) {
        return out;
    }
    for (const failure_row* r = e->failure_list; r->key != 0; ++r) {
        EXPECT_EQ(r->zero, 0);
        out.emplace_back(r->key, r->action);
    }
    return out;
}

// Fills every word of the master block with a pattern (the word at `keep`, if any, with its
// value), runs what the gauge is to do, and checks that no word changed.
template <typename Action>
void expect_block_untouched(host::panel_host& h, Action action, uint32_t keep = UINT32_MAX, int32_t keep_value = 0) {
    std::vector<int32_t> before;
    for (uint32_t offset = 0; offset < master_block_size; offset += 4) {
        int32_t word = offset == keep ? keep_value : static_cast<int32_t>(offset * 7 + 3);
        h.master_write(offset, word);
        before.push_back(word);
    }
    action();
    for (uint32_t offset = 0; offset < master_block_size; offset += 4) {
        EXPECT_EQ(h.master_read(offset), before[offset / 4]) << "block word at " << offset;
    }
}

}  // namespace navigation_test
