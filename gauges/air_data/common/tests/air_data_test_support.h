// What the air data instruments' tests share: a working folder of the test executable's own, the
// host with one gauge placed, and reads of its elements, mouse rows, key events and record tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/master_block.h"
#include "host/panel_host.h"

namespace air_data_test {

// A fresh working folder with an empty "gauges" folder in it, made the current folder for the
// whole executable and removed at its end, so that runs in parallel never share a settings file.
class working_folder : public ::testing::Environment {
 public:
    explicit working_folder(std::string name) : name_(std::move(name)) {}

    void SetUp() override {
        std::random_device random;
        std::filesystem::path base = std::filesystem::temp_directory_path();
        do {
            folder_ = base / (name_ + "_" + std::to_string(random()));
        } while (std::filesystem::exists(folder_));
        std::filesystem::create_directories(folder_ / "gauges");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }

    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& folder() const { return folder_; }

 private:
    std::string name_;
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

inline std::filesystem::path settings_file() {
    return std::filesystem::current_path() / "gauges" / "height_unit.dat";
}

// The gauge's elements in drawing order, day list first.
inline std::vector<element_header*> elements_of(const gauge_header* header) {
    std::vector<element_header*> all;
    for (element_header* root : host::panel_host::roots(header)) {
        for (element_header* e : host::panel_host::tree(root)) {
            all.push_back(e);
        }
    }
    return all;
}

inline std::vector<std::pair<uint32_t, int32_t>> keys(const host::panel_host& h) {
    std::vector<std::pair<uint32_t, int32_t>> out;
    for (const host::key_event& k : h.key_events()) {
        out.emplace_back(k.id, k.value);
    }
    return out;
}

// One row of a needle table as declared: value and dial point; the host's eight bytes are 0.
struct table_row {
    double value;
    int32_t x;
    int32_t y;
};

inline void expect_table(const needle_element* n, const std::vector<table_row>& rows) {
    ASSERT_EQ(n->row_count, static_cast<int32_t>(rows.size()));
    ASSERT_NE(n->table, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("table row " + std::to_string(i + 1));
        EXPECT_EQ(n->table[i].value, rows[i].value);
        EXPECT_EQ(n->table[i].x, rows[i].x);
        EXPECT_EQ(n->table[i].y, rows[i].y);
    }
}

// A failure list as declared, ended by an all-zero row.
inline void expect_failures(const failure_row* list, const std::vector<std::pair<int32_t, int32_t>>& rows) {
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
    EXPECT_EQ(list[rows.size()].key, 0);
    EXPECT_EQ(list[rows.size()].action, 0);
    EXPECT_EQ(list[rows.size()].zero, 0);
}

// A mouse row's declared fields.
struct mouse_row {
    int32_t kind;
    int32_t x, y, width, height;
    int32_t cursor;
    uint32_t help;
    uint32_t flags;
    bool callback;
};

inline void expect_mouse_list(const mouse_rect* list, const std::vector<mouse_row>& rows) {
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("mouse row " + std::to_string(i + 1));
        const mouse_rect& r = list[i];
        const mouse_row& want = rows[i];
        EXPECT_EQ(r.kind, want.kind);
        if (i > 0) {  // the first region is sized by mouse_list_install
            EXPECT_EQ(r.x, want.x);
            EXPECT_EQ(r.y, want.y);
            EXPECT_EQ(r.width, want.width);
            EXPECT_EQ(r.height, want.height);
        }
        EXPECT_EQ(r.cursor, want.cursor);
        EXPECT_EQ(r.help_id, want.help);
        EXPECT_EQ(r.flags, want.flags);
        EXPECT_EQ(r.key_event, 0u);
        EXPECT_EQ(r.callback != nullptr, want.callback);
        EXPECT_EQ(r.zero, 0u);
    }
}

// Each element's list holds just the next element: the tree is one chain in drawing order.
inline void expect_one_chain(const std::vector<element_header*>& all) {
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        if (i + 1 < all.size()) {
            ASSERT_NE(all[i]->next_element_list, nullptr);
            EXPECT_EQ(all[i]->next_element_list[0], all[i + 1]);
            EXPECT_EQ(all[i]->next_element_list[1], nullptr);
        } else {
            EXPECT_EQ(all[i]->next_element_list, nullptr);
        }
    }
}

inline const host::element_values& shown(const host::panel_host& h, const element_header* e) {
    const host::element_values* v = h.values(e);
    static const host::element_values none{{-1e300, -1e300, -1e300}, "<not updated>"};
    EXPECT_NE(v, nullptr) << "element not updated";
    return v != nullptr ? *v : none;
}

// A gauge placed on a fresh host, with its elements in drawing order.
class gauge_fixture : public ::testing::Test {
 protected:
    void place(const char* module) {
        module_ = host_.load(module);
        gauge_ = host_.place(module_);
        all_ = elements_of(host_.header(module_));
    }

    element_header* element(int index) const { return all_.at(static_cast<size_t>(index)); }
    bool hidden(int index) const { return host::panel_host::hidden(element(index)); }
    const host::element_values& shown(int index) const { return air_data_test::shown(host_, element(index)); }
    double value(int index) const { return shown(index).values[0]; }
    needle_element* needle(int index) const { return reinterpret_cast<needle_element*>(element(index)); }

    host::panel_host host_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
    std::vector<element_header*> all_;
};

}  // namespace air_data_test
