// The drawing kit: cairo canvases and the picture families that recur across the panel.
//
// Conventions, for every family:
// - Coordinates are cairo's continuous ones, y down. A pixel point (px, py) of the gauge data (a
//   position, an offset point, a dial point) means the centre of that pixel: at(px) = px + 0.5.
//   A needle's pivot pixel (21, 21) thus turns about (21.5, 21.5), and the gauge pixel (151, 151)
//   that it is placed on is (151.5, 151.5) here and in the host.
// - Angles are degrees clockwise from 12 o'clock (art/dial_math.h), as the host turns needles.
// - A canvas starts see-through: what is never painted comes out as the key (0, 0, 0); what is
//   painted is laid over near-black, so anti-aliased edges fade into dark grey and no painted pixel
//   is ever the key.
// - Text is drawn from the DejaVu files themselves (no fontconfig look-up), unhinted, so the same
//   source gives the same bytes on every machine with the same cairo and fonts.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "art/bmp.h"
#include "art/dial_math.h"
#include "art/palette.h"

namespace art {

inline double at(double pixel) {
    return pixel + 0.5;
}

class canvas {
 public:
    canvas(int width, int height);
    ~canvas();
    canvas(const canvas&) = delete;
    canvas& operator=(const canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Hard edges and unsmoothed text, for pictures held to an exact palette.
    void no_antialias();
    bool antialiased() const { return antialias_; }

    // The picture: the key where nothing was painted, else the paint over near-black.
    picture finish() const;
    // As finish(), but every painted pixel whose cover is under half becomes the key and the rest
    // are drawn at their full colour: a hard silhouette for overlays on light backgrounds.
    picture finish_silhouette() const;

 private:
    int width_;
    int height_;
    bool antialias_ = true;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void set_colour(cairo_t* cr, rgb c, double alpha = 1.0);

// A picture as a PNG file, to look at (the key black shown as it is).
void write_png(const picture& p, const std::string& path);

// ---- text ----

enum class font { sans, sans_bold, condensed, condensed_bold, mono, mono_bold };

struct ink_box {
    double x;  // left of the ink, relative to the pen
    double y;  // top of the ink, relative to the pen (negative above the baseline)
    double width;
    double height;
    double advance;
};

void select_font(cairo_t* cr, font f, double size);
ink_box measure(font f, double size, const std::string& utf8);
// Text whose ink box is centred on (cx, cy), turned by `turn` degrees clockwise about that point.
void text_centred(cairo_t* cr, font f, double size, const std::string& utf8, double cx, double cy, rgb colour,
                  double turn = 0.0);
// Text on a baseline starting at (x, y).
void text_at(cairo_t* cr, font f, double size, const std::string& utf8, double x, double y, rgb colour);

// ---- round faces ----

// The ring of a round instrument: a bevelled metal bezel from face_radius to bezel_radius round a
// face disc.
void round_face(cairo_t* cr, double cx, double cy, double face_radius, double bezel_radius, const palette::scheme& s);
void disc(cairo_t* cr, double cx, double cy, double radius, rgb colour);
void ring(cairo_t* cr, double cx, double cy, double inner, double outer, rgb colour);
// A radial mark at `angle` from radius r_in to r_out.
void tick(cairo_t* cr, double cx, double cy, double angle, double r_in, double r_out, double width, rgb colour);
// A band between radii, clockwise from angle `from` to angle `to` (to >= from, unwrapped).
void arc_band(cairo_t* cr, double cx, double cy, double from, double to, double r_in, double r_out, rgb colour);
// Upright text centred at radius r on `angle`.
void dial_label(cairo_t* cr, double cx, double cy, double angle, double r, font f, double size, const std::string& text,
                rgb colour);

// A needle table and the calibration of its dial: what the marks between rows read.
struct dial_scale {
    double cx;  // the needle's position, continuous (at(position))
    double cy;
    std::vector<table_row> rows;             // the needle table
    std::vector<calibration_point> reading;  // dial reading -> needle value, rising
    double angle_of_value(double value) const { return table_angle(rows.data(), rows.size(), cx, cy, value); }
    double angle_of_mark(double mark) const {
        return angle_of_value(value_of_mark(reading.data(), reading.size(), mark));
    }
};

// ---- frames, knobs, panels ----

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A recessed frame: a border ring of `border` pixels round a filled inside.
void frame_box(cairo_t* cr, double x, double y, double w, double h, double radius, double border, rgb inside, rgb edge);
// A round knurled knob with a pointer line at `pointer` degrees.
void knob(cairo_t* cr, double cx, double cy, double radius, double pointer, const palette::scheme& s);
// A screw head.
void screw(cairo_t* cr, double cx, double cy, double radius, const palette::scheme& s);
// A flat panel face with a bevelled edge.
picture panel_face(int width, int height, const palette::scheme& s);
// A labelled box on a panel face: an outline with a caption above it.
void labelled_box(cairo_t* cr, double x, double y, double w, double h, const std::string& caption, double size,
                  const palette::scheme& s);

// ---- needles and pointers ----

// A pointer along the bitmap's +x axis from the pivot (the offset point); the pivot may lie
// outside the bitmap. Lengths are pixel coordinates along the axis (tip_x = the pixel column
// where the point ends).
struct needle_style {
    int width;
    int height;
    double pivot_x;  // the offset point, pixels
    double pivot_y;
    double tip_x;
    double base_half_width;  // at the pivot
    double tip_half_width;   // where the point's taper starts
    double point_length;     // the taper to the tip
    double tail_x = -1e9;    // the counterweight's end (< pivot_x), or none
    double tail_half_width = 0;
    double hub_radius = 0;  // 0: no hub
    rgb colour;
    rgb hub{58, 58, 62};
    rgb hub_rim{120, 120, 126};
    rgb cap = palette::near_black;  // the hub's centre cap
};
picture needle(const needle_style& style);

// A filled triangle on the +x axis (a bug or an index): base at base_x, tip at tip_x.
picture axis_triangle(int width, int height, double pivot_y, double base_x, double tip_x, double half_width,
                      rgb colour);

// ---- drums ----

struct drum_cell {
    double value;  // the moving image's value at which the cell is centred in the window
    std::string text;
    bool hatched = false;
};
// Where the host puts the window's centre on the strip at `value`: the range min..max spans the
// travel (strip height less window height).
double drum_cell_centre(int strip_height, int window_height, double min, double max, double value);
picture drum_strip(int width, int height, int window_height, double min, double max,
                   const std::vector<drum_cell>& cells, font f, double size, rgb digit, rgb background);
// A drum window (mask): see-through (key) inside, a frame of `border` pixels, shaded top and bottom.
picture drum_window(int width, int height, int border, rgb frame);

// ---- lamps and flags ----

// A round lamp glass: lit with a highlight, or unlit; key black round it.
picture disc_lamp(int width, int height, double cx, double cy, double radius, rgb glass, bool lit);
void disc_lamp_on(cairo_t* cr, double cx, double cy, double radius, rgb glass, bool lit);
// A rectangular lamp cell with a caption of one or more lines, a bezel of `bezel` pixels.
picture caption_cell(int width, int height, const std::vector<std::string>& lines, rgb field, rgb legend, rgb bezel,
                     int bezel_width, font f, double size, bool antialias = true);
// A flag: a field (optionally with diagonal stripes) and a caption, upright or running vertically.
struct flag_style {
    rgb field;
    rgb caption_colour;
    rgb stripe = palette::key;  // key: no stripes
    double stripe_width = 6;
    bool vertical = false;
    font f = font::sans_bold;
    double size = 12;
};
picture flag(int width, int height, const std::string& caption, const flag_style& style);

// ---- mechanical parts ----

picture toggle_switch(int width, int height, bool up, const palette::scheme& s);
// A lever handle seen from above, turned `angle` degrees clockwise from straight up about the
// bitmap's bottom centre.
picture lever(int width, int height, double angle, const palette::scheme& s);
// A lever knob: a rounded block in a colour with a label (a throttle knob, a flap handle).
picture lever_knob(int width, int height, rgb colour, const std::string& label, const palette::scheme& s);
picture push_button(int width, int height, rgb colour, bool pressed, const std::string& label,
                    const palette::scheme& s);

}  // namespace art
