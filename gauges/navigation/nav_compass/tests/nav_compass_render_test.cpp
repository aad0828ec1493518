// The horizontal situation indicator drawn by the stand-in host (Linux): the course arrow, the
// deviation bar, the TO/FROM pointer and the glide-slope pointers stand where their values put
// them, against the marks the face and the arrow carry for those values.
#include <cmath>
#include <cstdlib>

#include "art/palette.h"
#include "gauges/navigation/nav_compass/nav_compass_layout.h"
#include "host/render.h"
#include "hsi_fixture.h"
#include "tests/kit/frames.h"

namespace L = nav_compass_layout;

namespace {

using kit::near_colour;

class hsi_render : public hsi {
 protected:
    host::rgba_image draw() { return kit::drawn(*this); }
    const art::rgb course = art::palette::day.yellow;
    const double cx = L::pivot.x;
    const double cy = L::pivot.y;
};

TEST_F(hsi_render, CourseArrowPointsAtTheCourseRelativeToTheHeading) {
    host_.set_i32(43, 1);
    host_.set_f64(44, 1.0);
    struct case_row {
        double heading, course;
        double dx, dy;  // direction of the arrow's head on the face
    };
    const case_row rows[] = {{0, 0, 0, -1}, {0, 90, 1, 0}, {350, 80, 1, 0}, {90, 0, -1, 0}, {10, 190, 0, 1}};
    for (const case_row& r : rows) {
        SCOPED_TRACE(std::to_string(r.heading) + " / " + std::to_string(r.course));
        host_.set_f64(84, r.heading);
        host_.set_f64(45, r.course);
        host::rgba_image image = draw();
        // the head's shaft 60 pixels out, and nothing of it on the opposite side's head position
        EXPECT_TRUE(near_colour(image, cx + 0.5 + r.dx * 60, cy + 0.5 + r.dy * 60, course));
        EXPECT_TRUE(near_colour(image, cx + 0.5 + r.dx * 75, cy + 0.5 + r.dy * 75, course));
    }
}

TEST_F(hsi_render, DeviationBarReachesTheDotsForTheirDeviations) {
    host_.set_i32(43, 1);
    host_.set_f64(44, 1.0);
    host_.set_f64(84, 0);
    host_.set_f64(45, 0);
    for (double units : L::course_dot_units) {
        for (double sign : {-1.0, 1.0}) {
            SCOPED_TRACE(sign * units);
            host_.set_f64(40, sign * units);
            host::rgba_image image = draw();
            double x = cx + 0.5 + sign * units * L::deviation_x_scale;
            // the bar, above and below the dot it covers, is the course colour
            EXPECT_TRUE(near_colour(image, x, cy + 0.5 - 30, course));
            EXPECT_TRUE(near_colour(image, x, cy + 0.5 + 30, course));
            // and not at the centre line any more
            EXPECT_FALSE(near_colour(image, cx + 0.5, cy + 0.5 - 30, course));
        }
    }
}

TEST_F(hsi_render, GlideSlopePointersMoveToTheirDots) {
    host_.set_i32(43, 1);
    host_.set_f64(44, 1.0);
    const art::rgb pointer = art::palette::day.green;
    for (double units : {0.0, L::glide_slope_dot_units[0], -L::glide_slope_dot_units[1]}) {
        SCOPED_TRACE(units);
        host_.set_f64(41, units);
        host::rgba_image image = draw();
        double y = L::glide_slope_left_place.y + L::glide_slope_size.height / 2.0 + units * L::glide_slope_y_scale;
        EXPECT_TRUE(near_colour(image, L::glide_slope_left_place.x + 6, y, pointer));
        EXPECT_TRUE(near_colour(image, L::glide_slope_right_place.x + 12, y, pointer));
    }
    host_.set_f64(44, 0.0);
    host::rgba_image image = draw();
    double y = L::glide_slope_left_place.y + L::glide_slope_size.height / 2.0;
    EXPECT_FALSE(near_colour(image, L::glide_slope_left_place.x + 6, y, pointer));
}

TEST_F(hsi_render, ToFromPointerPointsAlongOrAgainstTheCourse) {
    host_.set_f64(44, 1.0);
    host_.set_f64(84, 0);
    host_.set_f64(45, 90);
    const art::rgb white = art::palette::day.white;
    host_.set_i32(43, 1);
    host::rgba_image to = draw();
    // beside the deviation bar, 25 pixels out along the course or against it
    EXPECT_TRUE(near_colour(to, cx + 0.5 + 25, cy + 0.5 + 8, white));
    EXPECT_FALSE(near_colour(to, cx + 0.5 - 25, cy + 0.5 + 8, white));
    host_.set_i32(43, 2);
    host::rgba_image from = draw();
    EXPECT_TRUE(near_colour(from, cx + 0.5 - 25, cy + 0.5 + 8, white));
    EXPECT_FALSE(near_colour(from, cx + 0.5 + 25, cy + 0.5 + 8, white));
}

}  // namespace
