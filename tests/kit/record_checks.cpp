/*
 * Each check compares a gauge record with declared values through gtest expectations, labelling
 * rows with SCOPED_TRACE or a streamed row number. ASSERTs come before any read through the
 * pointer or index they guard, and a failing ASSERT returns only from the current check function.
 */
#include "tests/kit/record_checks.h"

#include <string>

namespace kit {

void expect_header(const gauge_header* h, const char* name, uint32_t size_word, uint32_t version) {
    EXPECT_STREQ(h->name, name);
    EXPECT_EQ(h->size_word, size_word);
    EXPECT_EQ(h->version, version);
}

void expect_chain(const std::vector<element_header*>& all) {
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        // Every element but the last must point at a list holding just its successor and a null
        // end; the last has no list. An empty vector checks nothing.
        if (i + 1 < all.size()) {
            ASSERT_NE(all[i]->next_element_list, nullptr);
            EXPECT_EQ(all[i]->next_element_list[0], all[i + 1]);
            EXPECT_EQ(all[i]->next_element_list[1], nullptr);
        } else {
            EXPECT_EQ(all[i]->next_element_list, nullptr);
        }
    }
}

void expect_element(const element_header* e, const element_fields& want, const gauge_header* gauge, hidden_bit hidden) {
    EXPECT_EQ(e->kind, want.kind);
    EXPECT_EQ(e->resource_id, want.bitmap);
    EXPECT_EQ(e->position.x, want.x);
    EXPECT_EQ(e->position.y, want.y);
    EXPECT_EQ(e->offset.x, want.offset_x);
    EXPECT_EQ(e->offset.y, want.offset_y);
    // When ignored, the hidden bit is masked off the actual flags only, so want.flags must not
    // include it.
    EXPECT_EQ(hidden == hidden_bit::compared ? e->image_flags : e->image_flags & ~image_hidden, want.flags);
    EXPECT_EQ(e->gauge, gauge);
}

void expect_table(const needle_element* n, const std::vector<table_row>& rows) {
    // Asserting the row count first keeps the loop from reading beyond the table's declared rows.
    ASSERT_EQ(n->row_count, static_cast<int32_t>(rows.size()));
    ASSERT_NE(n->table, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("table row " + std::to_string(i + 1));
        EXPECT_EQ(n->table[i].value, rows[i].value);
        EXPECT_EQ(n->table[i].x, rows[i].x);
        EXPECT_EQ(n->table[i].y, rows[i].y);
    }
}

void expect_failures(const failure_row* list, const failure_rows& rows) {
    // No rows means no list at all, not a list holding only an end row.
    if (rows.empty()) {
        EXPECT_EQ(list, nullptr);
        return;
    }
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(list[i].key, rows[i].first) << "failure row " << i + 1;
        EXPECT_EQ(list[i].action, rows[i].second) << "failure row " << i + 1;
        EXPECT_EQ(list[i].zero, 0);
    }
    // The row after the last declared one must be the all-zero end row.
    EXPECT_EQ(list[rows.size()].key, 0);
    EXPECT_EQ(list[rows.size()].action, 0);
    EXPECT_EQ(list[rows.size()].zero, 0);
}

failure_rows failures_of(const element_header* e) {
    failure_rows out;
    if (e->failure_list == nullptr) {
        return out;
    }
    // The walk stops at the first row whose key is 0, whatever its other words hold.
    for (const failure_row* r = e->failure_list; r->key != 0; ++r) {
        EXPECT_EQ(r->zero, 0);
        out.emplace_back(r->key, r->action);
    }
    return out;
}

void expect_mouse_rows(const mouse_rect* list, const std::vector<mouse_row>& rows, first_row first) {
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("mouse row " + std::to_string(i + 1));
        const mouse_rect& r = list[i];
        const mouse_row& want = rows[i];
        EXPECT_EQ(r.kind, want.kind);
        // With sized_by_host only row 1's rectangle is skipped; its other fields and every later
        // row are still compared, while rows past rows.size() are not checked.
        if (i > 0 || first == first_row::as_declared) {
            EXPECT_EQ(r.x, want.x);
            EXPECT_EQ(r.y, want.y);
            EXPECT_EQ(r.width, want.width);
            EXPECT_EQ(r.height, want.height);
        }
        EXPECT_EQ(r.cursor, want.cursor);
        EXPECT_EQ(r.help_id, want.help);
        EXPECT_EQ(r.flags, want.flags);
        EXPECT_EQ(r.key_event, want.key_event);
        if (want.callback.has_value()) {
            EXPECT_EQ(r.callback != nullptr, *want.callback);
        }
        EXPECT_EQ(r.zero, 0u);
    }
}

}  // namespace kit
