// Every module, every element callback, fed the values that break careless arithmetic: NaN,
// infinities, huge magnitudes, negative zero and the integer extremes, both through the host's
// variable store (as the simulator would hand them over) and called directly. The sanitizers turn
// any undefined conversion, overflow or out-of-bounds write into a failure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>

#include "host/panel_host.h"
#include "module_list.h"

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double extremes[] = {std::nan(""),
                           inf,
                           -inf,
                           1e300,
                           -1e300,
                           -0.0,
                           0.0,
                           2147483648.0,
                           -2147483649.0,
                           4294967296.0,
                           9.3e18,
                           -9.3e18,
                           std::numeric_limits<double>::denorm_min()};
const int32_t integer_extremes[] = {INT32_MIN, INT32_MAX, -1, 0};

class EveryModule : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryModule, CallbacksSurviveExtremeValues) {
    host::panel_host h;
    host::loaded_module* module = h.load(GetParam());
    host::placed_gauge* gauge = h.place(module);
    std::vector<element_header*> elements = all_elements(h, module);
    std::set<int32_t> tokens = record_tokens(h, module);

    // Through the store: every variable of the gauge at once.
    for (double x : extremes) {
        for (int32_t token : tokens) {
            h.set_f64(token, x);
        }
        h.frame();
    }
    for (int32_t x : integer_extremes) {
        for (int32_t token : tokens) {
            h.set_i32(token, x);
        }
        h.frame();
    }

    // Directly: each callback with each value.
    for (element_header* e : elements) {
        for (auto [var, callback] : host::panel_host::element_records(e)) {
            if (callback == nullptr) {
                continue;
            }
            for (double x : extremes) {
                var->value.f64 = x;
                callback(var);
            }
        }
        if (e->kind == element_string) {
            auto* s = reinterpret_cast<string_element*>(e);
            if (s->callback != nullptr && s->text != nullptr) {
                for (double x : extremes) {
                    s->callback(x);
                    EXPECT_LE(std::strlen(s->text), static_cast<size_t>(s->char_count)) << GetParam();
                }
            }
        }
    }
    h.kill(gauge);
}

INSTANTIATE_TEST_SUITE_P(Panel, EveryModule, ::testing::ValuesIn(module_names(PANEL_MODULE_LIST)),
                         [](const auto& info) { return info.param; });

}  // namespace
