// Checks of a gauge's records as the host walks them, shared by every gauge's tests: the gauge
// header, an element chain, needle tables, failure lists, mouse rows, and a master block the
// gauge leaves alone.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/master_block.h"
#include "host/panel_host.h"

namespace kit {

// The header's name, size word and version.
void expect_header(const gauge_header* h, const char* name, uint32_t size_word, uint32_t version = 0x262);

// Each element's list holds just the next element: the elements are one chain in drawing order.
void expect_chain(const std::vector<element_header*>& all);

// An element header's common fields as declared, and the gauge it belongs to. The hidden bit of
// the image flags, which the gauge may change, is compared only when asked.
struct element_fields {
    int32_t kind;
    int32_t bitmap;
    int32_t x, y;
    int32_t offset_x, offset_y;
    uint32_t flags;
};
enum class hidden_bit { ignored, compared };
void expect_element(const element_header* e, const element_fields& want, const gauge_header* gauge,
                    hidden_bit hidden = hidden_bit::ignored);

// One row of a needle table as declared: value and dial point.
struct table_row {
    double value;
    int32_t x;
    int32_t y;
};
void expect_table(const needle_element* n, const std::vector<table_row>& rows);

// Failure rows as (key, action).
using failure_rows = std::vector<std::pair<int32_t, int32_t>>;
// A failure list as declared, ended by an all-zero row; no list at all for no rows.
void expect_failures(const failure_row* list, const failure_rows& rows);
// An element's failure rows up to the end row (none without a list); each row's zero word is
// checked on the way.
failure_rows failures_of(const element_header* e);

// A mouse row's declared fields; `callback` says whether the row has one (not looked at when
// absent).
struct mouse_row {
    int32_t kind;
    int32_t x, y, width, height;
    int32_t cursor;
    uint32_t help;
    uint32_t flags;
    uint32_t key_event = 0;
    std::optional<bool> callback = std::nullopt;
};
// Whether the first row's rectangle is checked: a list may declare it 0 x 0 for
// mouse_list_install to size.
enum class first_row { as_declared, sized_by_host };
void expect_mouse_rows(const mouse_rect* list, const std::vector<mouse_row>& rows,
                       first_row first = first_row::as_declared);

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

}  // namespace kit
