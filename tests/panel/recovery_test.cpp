// Every shipped module, from a fresh load, gets one hostile value in one of the inputs it reads (a
// variable, or a word of the master block) for one update, and then sane updates. Afterwards every
// value it hands the host must be a finite number and every text window must show either a number
// or dashes: one bad sample never leaves a gauge broken. A value that is not a number, held for a
// while, must also leave the gauge at rest: nothing may run away while the reading stays bad. At
// every update the windows show no "nan", "inf", cut-off sign or text longer than their count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/panel_host.h"
#include "module_list.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

const double hostile_f64[] = {nan, inf, -inf, 1e300, -1e300, 2147483648.0, -2147483649.0};
const int32_t hostile_i32[] = {INT32_MIN, INT32_MAX};
// Values that are not numbers are also held for a while.
const double held_f64[] = {nan, inf, -inf};
const int32_t hostile_words[] = {INT32_MIN, INT32_MAX, -1, 2};

constexpr int warm_up_updates = 5;
constexpr int held_updates = 12;
constexpr int sane_updates = 40;

// The words the master module writes, and those the panel's own gauges write.
struct block_word {
    const char* name;
    size_t offset;
    int32_t sane;
};
const block_word block_words[] = {
    {"dh_lamp", offsetof(master_block, dh_lamp), 0},
    {"decision_height", offsetof(master_block, decision_height), 200},
    {"flight_director_on", offsetof(master_block, flight_director_on), 1},
    {"dark_face", offsetof(master_block, dark_face), 0},
    {"panel_power", offsetof(master_block, panel_power), 1},
    {"avionics_power", offsetof(master_block, avionics_power), 1},
    {"night_lighting", offsetof(master_block, night_lighting), 0},
    {"fd_pitch_bias", offsetof(master_block, fd_pitch_bias), 0},
    {"start_permit 1", offsetof(master_block, start_permit) + 0, 1},
    {"start_permit 2", offsetof(master_block, start_permit) + 4, 1},
    {"start_permit 3", offsetof(master_block, start_permit) + 8, 1},
    {"start_permit 4", offsetof(master_block, start_permit) + 12, 1},
};

// A window's text follows the rule: no longer than its count, and either empty, dashes (with
// points), or a number: blanks, an optional leading minus, then digits with at most one point.
// Hexadecimal digits count as digits (the NAV1 window prints its BCD word in hexadecimal).
bool text_follows_rule(const std::string& text, int32_t char_count, std::string* why) {
    if (static_cast<int32_t>(text.size()) > char_count) {
        *why = "longer than its " + std::to_string(char_count) + " characters";
        return false;
    }
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) {
        return true;
    }
    if (text.find_first_not_of("-.", i) == std::string::npos && text.find('-') != std::string::npos) {
        return true;
    }
    if (text[i] == '-') {
        ++i;
    }
    int digits = 0;
    int points = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            *why = "'" + std::string(1, c) + "' inside the number";
            return false;
        }
    }
    if (digits == 0 || points > 1) {
        *why = "not a number";
        return false;
    }
    return true;
}

// What a gauge hands the host after an update, element by element in drawing order.
struct handed {
    std::vector<double> values;
    std::vector<bool> hidden;
    std::vector<std::string> texts;
    bool operator==(const handed& other) const {
        if (values.size() != other.values.size() || hidden != other.hidden || texts != other.texts) {
            return false;
        }
        for (size_t i = 0; i < values.size(); ++i) {
            const bool both_nan = std::isnan(values[i]) && std::isnan(other.values[i]);
            if (!both_nan && values[i] != other.values[i]) {
                return false;
            }
        }
        return true;
    }
};

class Recovery : public ::testing::TestWithParam<std::string> {
 protected:
    void SetUp() override {
        ASSERT_TRUE(h_.master_create());
        discover();
    }
    void TearDown() override { h_.master_close(); }

    // Everything the module reads: the tokens of its element and standalone records, and those of
    // every record it looks up.
    void discover() {
        start();
        tokens_ = record_tokens(h_, module_);
        for (const host::service_call& c : h_.service_calls()) {
            if (c.service == "lookup_var") {
                tokens_.insert(static_cast<const module_var*>(c.target)->token);
            }
        }
        stop();
    }

    void sane() {
        for (const block_word& w : block_words) {
            h_.master_write(static_cast<uint32_t>(w.offset), w.sane);
        }
        for (int32_t t : tokens_) {
            h_.set_f64(t, 0.0);
        }
    }

    // A fresh load with sane inputs, a few updates in.
    void start() {
        sane();
        h_.clear_service_calls();
        module_ = h_.load(GetParam());
        gauge_ = h_.place(module_);
        updates(warm_up_updates);
    }
    void stop() {
        h_.kill(gauge_);
        h_.unload(module_);
    }

    std::vector<element_header*> elements() const { return all_elements(h_, module_); }

    handed now() const {
        handed out;
        for (element_header* e : elements()) {
            out.hidden.push_back(host::panel_host::hidden(e));
            const host::element_values* v = h_.values(e);
            if (v == nullptr) {
                continue;
            }
            for (double x : v->values) {
                out.values.push_back(x);
            }
            out.texts.push_back(v->text);
        }
        return out;
    }

    // Every updated text window follows the rule.
    void expect_texts_follow_rule(const std::string& when) const {
        for (element_header* e : elements()) {
            const host::element_values* v = h_.values(e);
            if (e->kind != element_string || v == nullptr) {
                continue;
            }
            std::string why;
            EXPECT_TRUE(text_follows_rule(v->text, reinterpret_cast<string_element*>(e)->char_count, &why))
                << GetParam() << ", " << when << ": window shows \"" << v->text << "\": " << why;
        }
    }

    void expect_recovered(const std::string& when) const {
        const handed out = now();
        for (size_t i = 0; i < out.values.size(); ++i) {
            EXPECT_TRUE(std::isfinite(out.values[i]))
                << GetParam() << ", " << when << ": value " << i << " is " << out.values[i];
        }
        expect_texts_follow_rule(when);
    }

    // From a fresh load: one update with the input spoiled, then sane updates.
    void one_bad_update(const std::string& when, const std::function<void()>& spoil) {
        start();
        spoil();
        h_.frame();
        expect_texts_follow_rule(when + ", at the bad update");
        sane();
        updates(sane_updates);
        expect_recovered(when + ", then sane");
        stop();
    }

    void updates(int n) {
        for (int i = 0; i < n; ++i) {
            h_.frame();
        }
    }

    host::panel_host h_;
    host::loaded_module* module_ = nullptr;
    host::placed_gauge* gauge_ = nullptr;
    std::set<int32_t> tokens_;
};

std::string describe(double x) {
    std::ostringstream s;
    s << x;
    return s.str();
}

TEST_P(Recovery, SaneInputsGiveFiniteValuesAndRestingGauge) {
    start();
    updates(held_updates);
    const handed before = now();
    h_.frame();
    EXPECT_TRUE(before == now()) << GetParam() << " is not at rest with steady sane inputs";
    expect_recovered("sane inputs");
    stop();
}

TEST_P(Recovery, OneHostileVariableLeavesNoTrace) {
    for (int32_t token : tokens_) {
        const std::string name = "token " + std::to_string(token);
        for (double x : hostile_f64) {
            one_bad_update(name + " = " + describe(x), [&] { h_.set_f64(token, x); });
        }
        for (int32_t x : hostile_i32) {
            one_bad_update(name + " = int " + std::to_string(x), [&] { h_.set_i32(token, x); });
        }
    }
}

TEST_P(Recovery, OneHostileBlockWordLeavesNoTrace) {
    for (const block_word& w : block_words) {
        for (int32_t x : hostile_words) {
            one_bad_update(std::string(w.name) + " = " + std::to_string(x),
                           [&] { h_.master_write(static_cast<uint32_t>(w.offset), x); });
        }
    }
}

// While a reading stays a value that is not a number, the gauge comes to rest: no lever, bar or
// pointer keeps moving on it.
TEST_P(Recovery, ABadReadingHeldLeavesTheGaugeAtRest) {
    for (int32_t token : tokens_) {
        for (double x : held_f64) {
            const std::string when = "token " + std::to_string(token) + " held at " + describe(x);
            start();
            h_.set_f64(token, x);
            updates(held_updates);
            const handed before = now();
            h_.frame();
            EXPECT_TRUE(before == now()) << GetParam() << ", " << when << ": still moving";
            expect_texts_follow_rule(when);
            sane();
            updates(sane_updates);
            expect_recovered(when + ", then sane");
            stop();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panel, Recovery, ::testing::ValuesIn(module_names(PANEL_SHIPPED_LIST)),
                         [](const auto& info) { return info.param; });

}  // namespace
