// Pictures of the engine-start panel: the face with its four START ENGINE buttons (1 and 4 light,
// 2 and 3 dark) and the IGNITION group (STBY knob marks 1, NORM, 2; the toggle's ON and OFF; AUTO
// knob marks 1, BOTH, 2), the knob in its three positions, the toggle down and up, and the light
// and dark buttons pushed in.
//
// The face paints each button under its pushed-in icon, each knob's marks around the knob's place
// and the toggle's nut under the lever's pivot, from the places the element records use.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "art/generator.h"
#include "gauges/systems/engine_crank_panel/engine_crank_panel_layout.h"

using namespace engine_crank_panel_layout;

namespace {

struct colour {
    uint8_t r, g, b;
};

// Pure black is see-through in the icons; what must show dark uses near-black.
constexpr colour clear = {0, 0, 0};
constexpr colour panel = {64, 68, 74};
constexpr colour panel_edge = {40, 43, 48};
constexpr colour marking = {235, 235, 225};
constexpr colour light_button = {226, 224, 212};
constexpr colour light_button_shade = {150, 148, 140};
constexpr colour light_button_pushed = {182, 180, 170};
constexpr colour dark_button = {44, 45, 50};
constexpr colour dark_button_rim = {110, 112, 118};
constexpr colour dark_button_pushed = {26, 27, 30};
constexpr colour shadow = {12, 12, 14};
constexpr colour knob_base = {30, 31, 34};
constexpr colour knob_bar = {70, 72, 78};
constexpr colour metal = {196, 198, 202};
constexpr colour metal_dark = {120, 122, 128};

void put(art::picture& p, int x, int y, colour c) {
    if (x >= 0 && y >= 0 && x < p.width && y < p.height) {
        p.set(x, y, c.r, c.g, c.b);
    }
}

void fill(art::picture& p, int x, int y, int w, int h, colour c) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            put(p, i, j, c);
        }
    }
}

void frame(art::picture& p, int x, int y, int w, int h, colour c) {
    fill(p, x, y, w, 1, c);
    fill(p, x, y + h - 1, w, 1, c);
    fill(p, x, y, 1, h, c);
    fill(p, x + w - 1, y, 1, h, c);
}

// Every pixel whose centre lies within r of (cx, cy).
void disc(art::picture& p, double cx, double cy, double r, colour c) {
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            double dx = x + 0.5 - cx;
            double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) {
                put(p, x, y, c);
            }
        }
    }
}

// A bar of the given width with round ends, from (x0, y0) to (x1, y1).
void bar(art::picture& p, double x0, double y0, double x1, double y1, double width, colour c) {
    double half = width / 2.0;
    double dx = x1 - x0;
    double dy = y1 - y0;
    double length2 = dx * dx + dy * dy;
    int left = static_cast<int>(std::fmin(x0, x1) - half) - 1;
    int right = static_cast<int>(std::fmax(x0, x1) + half) + 1;
    int top = static_cast<int>(std::fmin(y0, y1) - half) - 1;
    int bottom = static_cast<int>(std::fmax(y0, y1) + half) + 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            double px = x + 0.5 - x0;
            double py = y + 0.5 - y0;
            double t = length2 > 0.0 ? std::fmax(0.0, std::fmin(1.0, (px * dx + py * dy) / length2)) : 0.0;
            double ex = px - t * dx;
            double ey = py - t * dy;
            if (ex * ex + ey * ey <= half * half) {
                put(p, x, y, c);
            }
        }
    }
}

// ---- legends: a 5 x 7 face, one row of five bits per line, the leftmost cell in bit 4 ----

struct glyph {
    char c;
    uint8_t rows[7];
};

constexpr glyph glyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}}, {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}}, {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
};

const uint8_t* rows_of(char c) {
    for (const glyph& g : glyphs) {
        if (g.c == c) {
            return g.rows;
        }
    }
    return nullptr;  // a space
}

int text_width(const char* text, int scale) {
    int n = static_cast<int>(std::strlen(text));
    return n > 0 ? (n * 6 - 1) * scale : 0;
}

// Text centred on x, its top at y.
void text(art::picture& p, const char* s, int centre_x, int y, int scale, colour c) {
    int x = centre_x - text_width(s, scale) / 2;
    for (; *s != '\0'; ++s, x += 6 * scale) {
        const uint8_t* rows = rows_of(*s);
        if (rows == nullptr) {
            continue;
        }
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if ((rows[row] & (0x10 >> col)) != 0) {
                    fill(p, x + col * scale, y + row * scale, scale, scale, c);
                }
            }
        }
    }
}

// ---- parts ----

constexpr double knob_radius = 16.0;

struct centre {
    double x;
    double y;
};

constexpr centre centre_of(place at, size s) {
    return {at.x + s.width / 2.0, at.y + s.height / 2.0};
}

// A raised button, drawn on the face at its icon's place.
void button_up(art::picture& p, place at, bool light) {
    fill(p, at.x - 2, at.y - 2, button_size.width + 4, button_size.height + 4, shadow);
    if (light) {
        fill(p, at.x, at.y, button_size.width, button_size.height, light_button);
        fill(p, at.x, at.y + button_size.height - 3, button_size.width, 3, light_button_shade);
        fill(p, at.x + button_size.width - 3, at.y, 3, button_size.height, light_button_shade);
    } else {
        fill(p, at.x, at.y, button_size.width, button_size.height, dark_button);
        frame(p, at.x, at.y, button_size.width, button_size.height, dark_button_rim);
    }
}

// The same button pushed in: flatter, darker, shaded along its top and left edges.
art::picture button_pushed(bool light) {
    art::picture p(button_size.width, button_size.height);
    fill(p, 0, 0, button_size.width, button_size.height, light ? light_button_pushed : dark_button_pushed);
    fill(p, 0, 0, button_size.width, 3, light ? light_button_shade : shadow);
    fill(p, 0, 0, 3, button_size.height, light ? light_button_shade : shadow);
    if (!light) {
        frame(p, 0, 0, button_size.width, button_size.height, dark_button_rim);
    }
    return p;
}

// The knob: a dark round base and a bar across it, with a white index on the half that points.
// Picture 0 points left to mark 1, picture 1 up, picture 2 right to mark 2.
art::picture knob(int position) {
    art::picture p(knob_size.width, knob_size.height, clear.r, clear.g, clear.b);
    double cx = knob_size.width / 2.0;
    double cy = knob_size.height / 2.0;
    constexpr double directions[3][2] = {{-1.0, 0.0}, {0.0, -1.0}, {1.0, 0.0}};
    double dx = directions[position][0];
    double dy = directions[position][1];
    disc(p, cx, cy, knob_radius, knob_base);
    bar(p, cx - dx * 12.0, cy - dy * 12.0, cx + dx * 12.0, cy + dy * 12.0, 10.0, knob_bar);
    bar(p, cx + dx * 3.0, cy + dy * 3.0, cx + dx * 13.0, cy + dy * 13.0, 2.5, marking);
    return p;
}

// The toggle lever from its pivot, down (OFF) or up (ON), with a ball at its end.
art::picture toggle(bool up) {
    art::picture p(toggle_size.width, toggle_size.height, clear.r, clear.g, clear.b);
    double cx = toggle_size.width / 2.0;
    double cy = toggle_size.height / 2.0;
    double end_y = up ? 6.0 : toggle_size.height - 6.0;
    disc(p, cx, cy, 7.5, metal_dark);
    bar(p, cx, cy, cx, end_y, 5.0, metal);
    disc(p, cx, end_y, 5.0, metal);
    disc(p, cx - 1.5, end_y - 1.5, 1.5, marking);
    return p;
}

// A knob's marks on the face: mark 1 left, the middle word above, mark 2 right, each with a tick
// towards the knob.
void knob_marks(art::picture& p, place at, const char* name, const char* middle) {
    centre c = centre_of(at, knob_size);
    int x = static_cast<int>(c.x);
    int y = static_cast<int>(c.y);
    disc(p, c.x, c.y, knob_radius + 2.0, panel_edge);
    text(p, name, x, at.y - 23, 1, marking);
    text(p, middle, x, at.y - 12, 1, marking);
    bar(p, c.x, at.y - 4.0, c.x, at.y - 1.0, 1.5, marking);
    text(p, "1", x - 27, y - 3, 1, marking);
    bar(p, at.x - 4.0, c.y, at.x - 1.0, c.y, 1.5, marking);
    text(p, "2", x + 27, y - 3, 1, marking);
    bar(p, at.x + knob_size.width + 1.0, c.y, at.x + knob_size.width + 4.0, c.y, 1.5, marking);
}

art::picture face() {
    art::picture p(face_size.width, face_size.height, panel.r, panel.g, panel.b);
    frame(p, 0, 0, face_size.width, face_size.height, panel_edge);
    frame(p, 1, 1, face_size.width - 2, face_size.height - 2, panel_edge);

    // START ENGINE: the legend above the row, each engine's number above its button.
    text(p, "START ENGINE", face_size.width / 2, 6, 1, marking);
    const char* numbers[engine_count] = {"1", "2", "3", "4"};
    for (int n = 0; n < engine_count; ++n) {
        int x = button_place[n].x + button_size.width / 2;
        text(p, numbers[n], x, 27, 2, marking);
        button_up(p, button_place[n], button_light[n]);
    }

    // IGNITION: a line across, the legend, the two knobs' marks and the toggle's ON and OFF.
    fill(p, 8, 96, face_size.width - 16, 1, marking);
    text(p, "IGNITION", face_size.width / 2, 103, 1, marking);
    knob_marks(p, stby_knob_place, "STBY", "NORM");
    knob_marks(p, auto_knob_place, "AUTO", "BOTH");
    centre pivot = centre_of(toggle_place, toggle_size);
    text(p, "ON", static_cast<int>(pivot.x), toggle_place.y - 10, 1, marking);
    text(p, "OFF", static_cast<int>(pivot.x), toggle_place.y + toggle_size.height + 3, 1, marking);
    disc(p, pivot.x, pivot.y, 9.0, panel_edge);
    disc(p, pivot.x, pivot.y, 7.5, metal_dark);
    return p;
}

void draw_engine_crank_panel(art::module_pictures& out) {
    out.add(face_id, face());
    out.add(knob_id, knob(0));
    out.add(knob_middle_id, knob(1));
    out.add(knob_right_id, knob(2));
    out.add(button_light_pushed_id, button_pushed(true));
    out.add(button_dark_pushed_id, button_pushed(false));
    out.add(toggle_off_id, toggle(false));
    out.add(toggle_on_id, toggle(true));
}

}  // namespace

ART_MODULE("engine_crank_panel", draw_engine_crank_panel);
