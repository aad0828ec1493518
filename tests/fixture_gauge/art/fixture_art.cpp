// Pictures of the fixture gauge: plain fields of colour at the sizes its elements need.
#include "art/generator.h"
#include "tests/fixture_gauge/fixture_ids.h"

namespace {

void draw_fixture(art::module_pictures& out) {
    out.add(fixture_day_background_id, art::picture(fixture_width, fixture_height, 200, 200, 200));
    out.add(fixture_night_background_id, art::picture(fixture_width, fixture_height, 40, 40, 80));
    art::picture needle(60, 10, 8, 8, 8);
    needle.fill_rect(5, 3, 55, 4, 255, 255, 255);
    out.add(fixture_needle_id, needle);
    out.add(fixture_lamp_id, art::picture(20, 20, 60, 0, 0));
    out.add(fixture_lamp_id + 3, art::picture(20, 20, 255, 0, 0));
}

}  // namespace

ART_MODULE("fixture_gauge", draw_fixture);
ART_MODULE("fixture_two_lists", draw_fixture);
ART_MODULE("fixture_two_lists_step_first", draw_fixture);
ART_MODULE("fixture_creator", draw_fixture);
