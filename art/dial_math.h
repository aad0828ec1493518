// Needle-table geometry, shared by the drawing code and the stand-in host so that a mark is drawn
// at the angle where the host turns the needle for the same value. Header-only, no dependencies.
//
// The host's rule (how the host draws is ours to choose):
// - a row's angle is the bearing of its dial point seen from the needle's position, in degrees
//   clockwise from 12 o'clock (x right, y down);
// - between two rows the needle turns clockwise from the one row's angle to the next, by
//   (next - this) mod 360 in [0, 360), in proportion to the value: every table of the panel rises
//   clockwise (the HSI's 0/180/360 rows and the radio altimeter's 0 -> 500 half turn included);
// - below the first row and above the last the needle stays on that row; a value that is not a
//   number stays on the first row;
// - a needle without a table turns clockwise by its value in degrees from the bitmap as drawn.
#pragma once

#include <cmath>
#include <cstddef>

namespace art {

constexpr double pi = 3.14159265358979323846;

inline double radians(double degrees) {
    return degrees * pi / 180.0;
}

// Bearing of (x, y) from (cx, cy): degrees clockwise from 12 o'clock, in [0, 360).
inline double bearing(double cx, double cy, double x, double y) {
    double a = std::atan2(x - cx, cy - y) * 180.0 / pi;
    return a < 0 ? a + 360.0 : a;
}

// The point at radius r on the bearing a (degrees clockwise from 12 o'clock) about (cx, cy).
struct xy {
    double x;
    double y;
};
inline xy on_bearing(double cx, double cy, double a, double r) {
    return {cx + r * std::sin(radians(a)), cy - r * std::cos(radians(a))};
}

struct table_row {
    double value;
    double x;
    double y;
};

// The needle's angle for a value: degrees clockwise from 12 o'clock, unwrapped from the first
// row's bearing (may exceed 360; take it mod 360 for a direction).
inline double table_angle(const table_row* rows, size_t count, double cx, double cy, double value) {
    if (count == 0) {
        return std::isnan(value) ? 0.0 : value;
    }
    double angle = bearing(cx, cy, rows[0].x, rows[0].y);
    if (std::isnan(value) || value <= rows[0].value) {
        return angle;
    }
    for (size_t i = 1; i < count; ++i) {
        double previous = bearing(cx, cy, rows[i - 1].x, rows[i - 1].y);
        double step = std::fmod(bearing(cx, cy, rows[i].x, rows[i].y) - previous + 360.0, 360.0);
        if (value < rows[i].value) {
            double span = rows[i].value - rows[i - 1].value;
            return angle + step * (value - rows[i - 1].value) / span;
        }
        angle += step;
    }
    return angle;
}

// The value whose mark lies where a table of calibration points (value -> dial value) puts it:
// piecewise-linear through the points, extended along the end segments. Used to place marks between
// the rows of a needle table (e.g. the 0.9 mark of the EPR dial between its 0.8 and 1.0 rows).
struct calibration_point {
    double mark;   // what the dial reads there
    double value;  // the needle value
};
inline double value_of_mark(const calibration_point* points, size_t count, double mark) {
    if (count == 0) {
        return mark;
    }
    if (count == 1) {
        return points[0].value;
    }
    size_t i = 1;
    while (i + 1 < count && mark > points[i].mark) {
        ++i;
    }
    const calibration_point& a = points[i - 1];
    const calibration_point& b = points[i];
    return a.value + (b.value - a.value) * (mark - a.mark) / (b.mark - a.mark);
}

}  // namespace art
