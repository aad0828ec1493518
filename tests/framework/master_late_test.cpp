// A block created after a gauge's first initialize: the gauge stays unconnected for its whole
// module load. This executable must start without a block.
#include <gtest/gtest.h>

#include <cstddef>

#include "framework/master_block.h"
#include "tests/fixture_gauge/fixture_ids.h"
#include "tests/kit/gauge_test.h"

#if !defined(_WIN32)
#include "platform/stand_in.h"
#endif

namespace {

int opens_logged() {
#if defined(_WIN32)
    return -1;
#else
    return kit::logged_calls("OpenFileMappingA");
#endif
}

TEST(MasterBlockLate, AGaugeLooksOncePerLoadAndReloadingLooksAgain) {
    host::panel_host h;
    ASSERT_FALSE(h.master_open()) << "this test needs a process without the block";

    host::loaded_module* module = h.load("fixture_gauge");
    host::placed_gauge* gauge = h.place(module);
    element_header* needle = kit::find(h.header(module), {.bitmap = fixture_needle_id});
    element_header* night = kit::find(h.header(module), {.bitmap = fixture_night_background_id});
    int opens = opens_logged();

    // The block appears; the master module turns power off and lighting to night.
    ASSERT_TRUE(h.master_create());
    h.master_write(offsetof(master_block, panel_power), 0);
    h.master_write(offsetof(master_block, night_lighting), 1);
    h.set_f64(fixture_needle_token, 12.0);
    h.update(gauge);
    h.update(gauge);
    EXPECT_EQ(h.values(needle)->values[0], 12.0) << "unconnected: powered";
    EXPECT_TRUE(host::panel_host::hidden(night)) << "unconnected: day";

    // Kill and initialize again in the same load: no second look.
    h.kill(gauge);
    gauge = h.place(module);
    h.update(gauge);
    h.update(gauge);
    EXPECT_EQ(h.values(needle)->values[0], 12.0);
    EXPECT_TRUE(host::panel_host::hidden(night));
    EXPECT_EQ(opens_logged(), opens);
    h.kill(gauge);
    h.unload(module);

    // A new load looks again and connects.
    module = h.load("fixture_gauge");
    gauge = h.place(module);
    needle = kit::find(h.header(module), {.bitmap = fixture_needle_id});
    night = kit::find(h.header(module), {.bitmap = fixture_night_background_id});
    element_header* day = kit::find(h.header(module), {.bitmap = fixture_day_background_id});
    h.update(gauge);
    h.update(gauge);
    EXPECT_EQ(h.values(needle)->values[0], 0.0) << "connected: power word 0";
    EXPECT_FALSE(host::panel_host::hidden(night));
    EXPECT_TRUE(host::panel_host::hidden(day));
}

}  // namespace
