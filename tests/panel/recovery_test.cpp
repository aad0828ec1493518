// Every shipped module, from a fresh load in each of its sane frames (all inputs zero; the gear
// panel also on the ground and in flight with its gear down), gets one hostile value in one of the
// inputs it reads (a variable, or a word of the master block) for one update, and then sane
// updates. A sample that is not a number (NaN, an infinity) leaves no trace at all: afterwards the
// gauge hands the host exactly what the same run without that sample shows (a needle that lags
// behind its reading has converged to it). After a finite sample out of range, which may rightly
// latch, every value must be a finite number and every text window must show a number or dashes.
// A value that is not a number, held for a while, must also leave the gauge at rest: nothing may
// run away while the reading stays bad. At every update the windows show no "nan", "inf", cut-off
// sign or text longer than their count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gauges/systems/undercarriage_panel/undercarriage_panel_layout.h"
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
// Further sane updates a lagging needle may take to converge on its reading.
constexpr int converging_updates = 2000;

// A sane frame: every input the module reads is 0 but those named here.
struct sane_frame {
    std::string module;
    std::string name;
    std::vector<std::pair<int32_t, double>> inputs;
};

void PrintTo(const sane_frame& f, std::ostream* os) {
    *os << f.module << " (" << f.name << ")";
}

std::vector<sane_frame> gear_frames() {
    using namespace undercarriage_panel_layout;
    const double down = leg_down;
    const std::vector<std::pair<int32_t, double>> gear_down = {
        {handle_token, down}, {leg_tokens[0], down}, {leg_tokens[1], down}, {leg_tokens[2], down}};
    std::vector<std::pair<int32_t, double>> on_the_ground = gear_down;
    on_the_ground.push_back({on_ground_token, 1.0});
    return {
        {"undercarriage_panel", "in_flight_gear_down", gear_down},
        {"undercarriage_panel", "on_the_ground", on_the_ground},
    };
}

// Every shipped module with all inputs zero, and the frames some modules need besides.
std::vector<sane_frame> frames_of(const std::vector<std::string>& modules) {
    std::vector<sane_frame> out;
    for (const std::string& m : modules) {
        out.push_back({m, "zero", {}});
        for (const sane_frame& f : gear_frames()) {
            if (m == f.module) {
                out.push_back(f);
            }
        }
    }
    return out;
}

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
    // The same hidden bits and texts, and every value equal to `want`'s within `relative` of it (two
    // NaNs count as equal). Says what differs first.
    bool matches(const handed& want, double relative, std::string* why) const {
        if (values.size() != want.values.size() || hidden.size() != want.hidden.size() ||
            texts.size() != want.texts.size()) {
            *why = "a different number of values";
            return false;
        }
        for (size_t i = 0; i < hidden.size(); ++i) {
            if (hidden[i] != want.hidden[i]) {
                *why = "element " + std::to_string(i) + (hidden[i] ? " hidden" : " shown");
                return false;
            }
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] != want.texts[i]) {
                *why = "text " + std::to_string(i) + " \"" + texts[i] + "\", not \"" + want.texts[i] + "\"";
                return false;
            }
        }
        for (size_t i = 0; i < values.size(); ++i) {
            const bool same = values[i] == want.values[i] || (std::isnan(values[i]) && std::isnan(want.values[i]));
            const double tolerance = relative * std::max(1.0, std::fabs(want.values[i]));
            if (!same && !(std::fabs(values[i] - want.values[i]) <= tolerance)) {
                std::ostringstream s;
                s << "value " << i << " is " << values[i] << ", not " << want.values[i];
                *why = s.str();
                return false;
            }
        }
        return true;
    }
    bool operator==(const handed& other) const {
        std::string why;
        return matches(other, 0.0, &why);
    }
    // A lagging needle comes as close to its reading as its arithmetic lets it.
    bool converged_to(const handed& want, std::string* why) const { return matches(want, 1e-9, why); }
};

class Recovery : public ::testing::TestWithParam<sane_frame> {
 protected:
    void SetUp() override {
        ASSERT_TRUE(h_.master_create());
        discover();
    }
    void TearDown() override { h_.master_close(); }

    const std::string& module_name() const { return GetParam().module; }
    std::string where() const { return module_name() + " (" + GetParam().name + ")"; }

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
        for (auto [token, value] : GetParam().inputs) {
            h_.set_f64(token, value);
        }
    }

    // A fresh load with sane inputs, a few updates in.
    void start() {
        sane();
        h_.clear_service_calls();
        module_ = h_.load(module_name());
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

    // What the gauge shows after the same run with no bad sample in it.
    handed undisturbed() {
        start();
        updates(1 + sane_updates);
        handed out = now();
        stop();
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
                << where() << ", " << when << ": window shows \"" << v->text << "\": " << why;
        }
    }

    void expect_recovered(const std::string& when) const {
        const handed out = now();
        for (size_t i = 0; i < out.values.size(); ++i) {
            EXPECT_TRUE(std::isfinite(out.values[i]))
                << where() << ", " << when << ": value " << i << " is " << out.values[i];
        }
        expect_texts_follow_rule(when);
    }

    // The gauge shows what the undisturbed run shows; a lagging needle may take further sane
    // updates to get there, but must converge.
    void expect_as_undisturbed(const std::string& when, const handed& want) {
        std::string why;
        for (int i = 0; !now().converged_to(want, &why); ++i) {
            if (i == converging_updates) {
                ADD_FAILURE() << where() << ", " << when << ": not as without the sample: " << why;
                return;
            }
            h_.frame();
        }
    }

    // From a fresh load: one update with the input spoiled, then sane updates.
    void one_bad_update(const std::string& when, const std::function<void()>& spoil,
                        const handed* undisturbed_run = nullptr) {
        start();
        spoil();
        h_.frame();
        expect_texts_follow_rule(when + ", at the bad update");
        sane();
        updates(sane_updates);
        expect_recovered(when + ", then sane");
        if (undisturbed_run != nullptr) {
            expect_as_undisturbed(when + ", then sane", *undisturbed_run);
        }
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
    EXPECT_TRUE(before == now()) << where() << " is not at rest with steady sane inputs";
    expect_recovered("sane inputs");
    stop();
}

// One sample that is not a number leaves the gauge as if it had never come; a finite one out of
// range leaves it whole.
TEST_P(Recovery, OneHostileVariableLeavesNoTrace) {
    const handed want = undisturbed();
    for (int32_t token : tokens_) {
        const std::string name = "token " + std::to_string(token);
        for (double x : hostile_f64) {
            one_bad_update(
                name + " = " + describe(x), [&] { h_.set_f64(token, x); }, std::isfinite(x) ? nullptr : &want);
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
            EXPECT_TRUE(before == now()) << where() << ", " << when << ": still moving";
            expect_texts_follow_rule(when);
            sane();
            updates(sane_updates);
            expect_recovered(when + ", then sane");
            stop();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panel, Recovery, ::testing::ValuesIn(frames_of(module_names(PANEL_SHIPPED_LIST))),
                         [](const auto& info) { return info.param.module + "_" + info.param.name; });

}  // namespace
