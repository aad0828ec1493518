/*
 * Draws instrument parts with cairo and turns them into pictures. Helpers such as set_colour,
 * disc, ring, tick and the text functions draw onto a caller's cairo_t. Each function that returns
 * a picture makes a canvas, draws on it and calls finish or finish_silhouette. These map every
 * transparent pixel to palette::key and keep that colour for transparency alone. Text uses DejaVu
 * faces loaded through FreeType and cached for the process. Angles are bearings clockwise from 12
 * o'clock, as in dial_math, and are converted where cairo arcs need its own convention.
 */
#include "art/kit.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace art {

// ---- canvas ----

canvas::canvas(int width, int height) : width_(width), height_(height) {
    // An ARGB32 image surface starts fully transparent, so pixels never drawn finish as
    // palette::key.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("art: cannot make a cairo canvas");
    }
}

canvas::~canvas() {
    // The context refers to the surface, so the context goes first.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void canvas::no_antialias() {
    antialias_ = false;
    // Text drawn after this is also unsmoothed, because apply_font_options copies the context's
    // antialias setting into the font options.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

namespace {
template <typename Pixel>
picture convert(cairo_surface_t* surface, int width, int height, Pixel pixel) {
    // Flushing makes pending drawing reach memory before the bytes are read; rows are stride bytes
    // apart, which may be more than width * 4.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    picture p(width, height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            // Each pixel is one native 32-bit word with alpha in the top byte and red, green and
            // blue premultiplied below it.
            uint32_t v = row[x];
            unsigned a = v >> 24;
            unsigned r = (v >> 16) & 0xff;
            unsigned g = (v >> 8) & 0xff;
            unsigned b = v & 0xff;
            p.set(x, y, pixel(a, r, g, b));
        }
    }
    return p;
}

uint8_t over_near_black(unsigned premultiplied, unsigned alpha) {
    // Composites a premultiplied channel over the background level palette::near_black.r. The
    // uncovered share of that level is added, rounded, and capped at 255. With alpha 255 the
    // channel is unchanged; with alpha 128 about half the level is added.
    return uint8_t(std::min(255u, premultiplied + ((255u - alpha) * palette::near_black.r + 127u) / 255u));
}
}  // namespace

picture canvas::finish() const {
    return convert(surface_, width_, height_, [](unsigned a, unsigned r, unsigned g, unsigned b) {
        // Only fully transparent pixels become the key. A drawn pixel that lands on the key colour
        // is moved to near_black, so the key never appears by accident.
        if (a == 0) {
            return palette::key;
        }
        rgb c{over_near_black(r, a), over_near_black(g, a), over_near_black(b, a)};
        return c == palette::key ? palette::near_black : c;
    });
}

picture canvas::finish_silhouette() const {
    return convert(surface_, width_, height_, [](unsigned a, unsigned r, unsigned g, unsigned b) {
        // Half-covered or weaker pixels become the key, and the rest keep their own colour with no
        // background mixed in, giving a hard-edged shape.
        if (a < 128) {
            return palette::key;
        }
        // Undoes premultiplication with rounding: alpha 200 and channel 100 give (25500 + 100) /
        // 200 = 128.
        auto full = [a](unsigned c) { return uint8_t(std::min(255u, (c * 255u + a / 2) / a)); };
        rgb c{full(r), full(g), full(b)};
        return c == palette::key ? palette::near_black : c;
    });
}

void write_png(const picture& p, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
    // The surface is flushed before its memory is written and marked dirty afterwards, as cairo
    // requires for direct pixel access.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < p.width; ++x) {
            rgb c = p.at(x, y);
            // RGB24 ignores the top byte; it is set to opaque anyway.
            row[x] = 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("art: cannot write " + path);
    }
}

void set_colour(cairo_t* cr, rgb c, double alpha) {
    // Channels are scaled from 0..255 to cairo's 0..1.
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// ---- text ----

namespace {
const char* font_file(font f) {
    switch (f) {
        case font::sans:
            return "DejaVuSans.ttf";
        case font::sans_bold:
            return "DejaVuSans-Bold.ttf";
        case font::condensed:
            return "DejaVuSansCondensed.ttf";
        case font::condensed_bold:
            return "DejaVuSansCondensed-Bold.ttf";
        case font::mono:
            return "DejaVuSansMono.ttf";
        case font::mono_bold:
            return "DejaVuSansMono-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

// The font faces, loaded once from their files and kept for the life of the process.
cairo_font_face_t* face_of(font f) {
    // Both caches are function statics: FreeType starts on the first load, and each face is loaded
    // once and then returned from its slot.
    static FT_Library library = nullptr;
    static cairo_font_face_t* faces[6] = {};
    // The enum's integer value picks one of six cache slots.
    int index = static_cast<int>(f);
    if (faces[index] != nullptr) {
        return faces[index];
    }
    if (library == nullptr && FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("art: cannot start FreeType");
    }
    std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + font_file(f);
    FT_Face ft = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &ft) != 0) {
        throw std::runtime_error("art: cannot load " + path + " (fonts-dejavu-core)");
    }
    faces[index] = cairo_ft_font_face_create_for_ft_face(ft, 0);
    return faces[index];
}

void apply_font_options(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    // Smoothing follows the context, so canvases marked no_antialias get hard-edged glyphs.
    bool smooth = cairo_get_antialias(cr) != CAIRO_ANTIALIAS_NONE;
    cairo_font_options_set_antialias(options, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    // Hinting is off for outlines and metrics, so glyphs and their extents are not snapped to the
    // pixel grid.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}
}  // namespace

void select_font(cairo_t* cr, font f, double size) {
    cairo_set_font_face(cr, face_of(f));
    cairo_set_font_size(cr, size);
    apply_font_options(cr);
}

ink_box measure(font f, double size, const std::string& utf8) {
    // A 1x1 surface only supplies a context for cairo_text_extents; nothing is drawn on it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    select_font(cr, f, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    // The returned box is the ink: x and y bearings from the origin, width and height, then the
    // advance.
    return {e.x_bearing, e.y_bearing, e.width, e.height, e.x_advance};
}

void text_centred(cairo_t* cr, font f, double size, const std::string& utf8, double cx, double cy, rgb colour,
                  double turn) {
    // Save and restore keep the caller's font, transform and source unchanged.
    cairo_save(cr);
    select_font(cr, f, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, radians(turn));
    // Centres the ink box, not the advance box, on the rotated origin: a bearing of 1 and width 20
    // start the text at x = -11, so ink spans -10 to 10.
    cairo_move_to(cr, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
    set_colour(cr, colour);
    cairo_show_text(cr, utf8.c_str());
    cairo_restore(cr);
}

void text_at(cairo_t* cr, font f, double size, const std::string& utf8, double x, double y, rgb colour) {
    cairo_save(cr);
    select_font(cr, f, size);
    cairo_move_to(cr, x, y);
    set_colour(cr, colour);
    cairo_show_text(cr, utf8.c_str());
    cairo_restore(cr);
}

// ---- round faces ----

namespace {
// cairo's angles run clockwise from 3 o'clock (y down); ours from 12 o'clock.
double cairo_angle(double a) {
    // A bearing of 0 becomes -90 degrees in cairo terms (12 o'clock), and 90 becomes 0 (3
    // o'clock).
    return radians(a - 90.0);
}

rgb mix(rgb a, rgb b, double t) {
    // Per-channel blend rounded to the nearest level: t = 0 gives a, t = 1 gives b, and mixing 0
    // towards 200 at 0.6 gives 120.
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}
}  // namespace

void disc(cairo_t* cr, double cx, double cy, double radius, rgb colour) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void ring(cairo_t* cr, double cx, double cy, double inner, double outer, rgb colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The even-odd rule leaves the inner circle unfilled. The new sub-path keeps a line from
    // joining the two circles, and restore puts the caller's fill rule back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, outer, 0, 2 * pi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, inner, 0, 2 * pi);
    set_colour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

void round_face(cairo_t* cr, double cx, double cy, double face_radius, double bezel_radius, const palette::scheme& s) {
    // The bezel: lit from the upper left, a dark outer edge and a dark groove at the face.
    cairo_save(cr);
    // The diagonal gradient runs from the upper left to the lower right of the bezel's bounding
    // square.
    cairo_pattern_t* light =
        cairo_pattern_create_linear(cx - bezel_radius, cy - bezel_radius, cx + bezel_radius, cy + bezel_radius);
    auto stop = [light](double at, rgb c) {
        cairo_pattern_add_color_stop_rgb(light, at, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    };
    stop(0.0, s.bezel_light);
    stop(0.5, s.bezel);
    stop(1.0, s.bezel_dark);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, bezel_radius, 0, 2 * pi);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
    // Order matters: the shaded bezel disc first, then a 1.2-pixel dark outer edge, then a
    // 1.5-pixel groove just outside the face, and the face disc last.
    ring(cr, cx, cy, bezel_radius - 1.2, bezel_radius, s.bezel_dark);
    ring(cr, cx, cy, face_radius, face_radius + 1.5, s.bezel_dark);
    disc(cr, cx, cy, face_radius, s.face);
}

void tick(cairo_t* cr, double cx, double cy, double angle, double r_in, double r_out, double width, rgb colour) {
    xy a = on_bearing(cx, cy, angle, r_in);
    xy b = on_bearing(cx, cy, angle, r_out);
    cairo_save(cr);
    cairo_new_path(cr);
    // Butt caps end the line exactly at r_in and r_out.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    set_colour(cr, colour);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void arc_band(cairo_t* cr, double cx, double cy, double from, double to, double r_in, double r_out, rgb colour) {
    cairo_new_path(cr);
    // The outer arc runs clockwise from `from` to `to`, and the inner arc runs back anticlockwise,
    // so the closed path is one sector of a ring.
    cairo_arc(cr, cx, cy, r_out, cairo_angle(from), cairo_angle(to));
    cairo_arc_negative(cr, cx, cy, r_in, cairo_angle(to), cairo_angle(from));
    cairo_close_path(cr);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void dial_label(cairo_t* cr, double cx, double cy, double angle, double r, font f, double size, const std::string& text,
                rgb colour) {
    xy p = on_bearing(cx, cy, angle, r);
    text_centred(cr, f, size, text, p.x, p.y, colour);
}

// ---- frames, knobs, panels ----

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side. The path is only built and left for the
    // caller to fill or stroke.
    double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_path(cr);
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Corners go clockwise from the top right; the arcs join through their implied straight edges.
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void frame_box(cairo_t* cr, double x, double y, double w, double h, double radius, double border, rgb inside,
               rgb edge) {
    rounded_rect(cr, x, y, w, h, radius);
    set_colour(cr, edge);
    cairo_fill(cr);
    // The inner shape is inset by `border` with its radius reduced by the same amount, never below
    // 0, leaving an edge band `border` wide.
    rounded_rect(cr, x + border, y + border, w - 2 * border, h - 2 * border, std::max(0.0, radius - border));
    set_colour(cr, inside);
    cairo_fill(cr);
}

void knob(cairo_t* cr, double cx, double cy, double radius, double pointer, const palette::scheme& s) {
    // Knurled rim: alternating light and dark teeth, then a domed top and a pointer line.
    disc(cr, cx, cy, radius, s.bezel_dark);
    // 36 steps of 10 degrees, each band 5 degrees wide, alternate rim-coloured teeth with the dark
    // disc beneath.
    const int teeth = 36;
    for (int i = 0; i < teeth; ++i) {
        double a = 360.0 * i / teeth;
        arc_band(cr, cx, cy, a, a + 360.0 / teeth / 2, radius * 0.8, radius - 0.6, s.hub_rim);
    }
    cairo_save(cr);
    cairo_pattern_t* dome =
        cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.3, radius * 0.1, cx, cy, radius * 0.8);
    cairo_pattern_add_color_stop_rgb(dome, 0, s.bezel_light.r / 255.0, s.bezel_light.g / 255.0,
                                     s.bezel_light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(dome, 1, s.hub.r / 255.0, s.hub.g / 255.0, s.hub.b / 255.0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.78, 0, 2 * pi);
    cairo_set_source(cr, dome);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
    cairo_restore(cr);
    tick(cr, cx, cy, pointer, radius * 0.15, radius * 0.72, std::max(1.5, radius * 0.12), s.marking);
}

void screw(cairo_t* cr, double cx, double cy, double radius, const palette::scheme& s) {
    disc(cr, cx, cy, radius, s.bezel_dark);
    disc(cr, cx, cy, radius - 1, s.bezel_light);
    // A negative inner radius puts the start on the opposite side of the centre, so the slot
    // crosses the whole head at 45 degrees.
    tick(cr, cx, cy, 45, -radius * 0.7, radius * 0.7, std::max(1.0, radius * 0.3), s.bezel_dark);
}

picture panel_face(int width, int height, const palette::scheme& s) {
    canvas c(width, height);
    cairo_t* cr = c.cr();
    // Layers: a dark outer line, a light line along the top and left, a dark line along the right
    // and bottom, and the panel colour inside.
    cairo_rectangle(cr, 0, 0, width, height);
    set_colour(cr, s.bezel_dark);
    cairo_fill(cr);
    cairo_rectangle(cr, 1, 1, width - 2, height - 2);
    set_colour(cr, s.bezel_light);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 2, width - 3, height - 3);
    set_colour(cr, s.bezel_dark);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 2, width - 4, height - 4);
    set_colour(cr, s.panel);
    cairo_fill(cr);
    return c.finish();
}

void labelled_box(cairo_t* cr, double x, double y, double w, double h, const std::string& caption, double size,
                  const palette::scheme& s) {
    cairo_save(cr);
    // Half-pixel offsets put the 1-pixel stroke on pixel centres.
    rounded_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 3);
    cairo_set_line_width(cr, 1.0);
    set_colour(cr, s.panel_text);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (!caption.empty()) {
        ink_box box = measure(font::sans_bold, size, caption);
        double cx = x + w / 2;
        double cy = y;
        // A panel-coloured patch 3 pixels wider on each side and 1 taller hides the frame line
        // behind the caption that sits on the top edge.
        cairo_rectangle(cr, cx - box.width / 2 - 3, cy - box.height / 2 - 1, box.width + 6, box.height + 2);
        set_colour(cr, s.panel);
        cairo_fill(cr);
        text_centred(cr, font::sans_bold, size, caption, cx, cy, s.panel_text);
    }
}

// ---- needles and pointers ----

picture needle(const needle_style& n) {
    canvas c(n.width, n.height);
    cairo_t* cr = c.cr();
    double py = at(n.pivot_y);
    double px = at(n.pivot_x);
    double tip = at(n.tip_x) + 0.5;  // the tip pixel is covered to its far edge
    double shoulder = tip - n.point_length;
    cairo_new_path(cr);
    // A tail_x at or below -1e8 means no tail: the outline then starts at the pivot at the base
    // half-width.
    double start = n.tail_x > -1e8 ? at(n.tail_x) - 0.5 : px;
    double start_half = n.tail_x > -1e8 ? n.tail_half_width : n.base_half_width;
    // The outline is symmetric about the pivot row: from the tail to the base width at the pivot,
    // tapering to tip_half_width at the shoulder, then to the point.
    cairo_move_to(cr, start, py - start_half);
    cairo_line_to(cr, px, py - n.base_half_width);
    cairo_line_to(cr, shoulder, py - n.tip_half_width);
    cairo_line_to(cr, tip, py);
    cairo_line_to(cr, shoulder, py + n.tip_half_width);
    cairo_line_to(cr, px, py + n.base_half_width);
    cairo_line_to(cr, start, py + start_half);
    cairo_close_path(cr);
    set_colour(cr, n.colour);
    cairo_fill(cr);
    if (n.hub_radius > 0) {
        // A three-layer hub: the rim, the hub inset by 1.5, and a cap at 35% of the radius.
        disc(cr, px, py, n.hub_radius, n.hub_rim);
        disc(cr, px, py, n.hub_radius - 1.5, n.hub);
        disc(cr, px, py, n.hub_radius * 0.35, n.cap);
    }
    return c.finish();
}

picture axis_triangle(int width, int height, double pivot_y, double base_x, double tip_x, double half_width,
                      rgb colour) {
    canvas c(width, height);
    cairo_t* cr = c.cr();
    double py = at(pivot_y);
    cairo_new_path(cr);
    // The base is pulled back half a pixel and the tip pushed forward half a pixel, as in needle,
    // so the end pixels are fully covered.
    cairo_move_to(cr, at(base_x) - 0.5, py - half_width);
    cairo_line_to(cr, at(tip_x) + 0.5, py);
    cairo_line_to(cr, at(base_x) - 0.5, py + half_width);
    cairo_close_path(cr);
    set_colour(cr, colour);
    cairo_fill(cr);
    return c.finish();
}

// ---- drums ----

double drum_cell_centre(int strip_height, int window_height, double min, double max, double value) {
    double travel = strip_height - window_height;
    // Maps min to the window's centre and max to the strip's height minus half a window. For a
    // strip 400 high, a window 40 high, a range of 0 to 9 and a value of 3: 20 + 3 * 360 / 9 =
    // 140. An empty range puts every cell at the window centre.
    return window_height / 2.0 + (max == min ? 0.0 : (value - min) * travel / (max - min));
}

picture drum_strip(int width, int height, int window_height, double min, double max,
                   const std::vector<drum_cell>& cells, font f, double size, rgb digit, rgb background) {
    canvas c(width, height);
    cairo_t* cr = c.cr();
    // The drum's face, shaded darker towards its edges to look round.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, width, 0);
    rgb edge = mix(background, palette::near_black, 0.6);
    cairo_pattern_add_color_stop_rgb(shade, 0, edge.r / 255.0, edge.g / 255.0, edge.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 0.5, background.r / 255.0, background.g / 255.0, background.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 1, edge.r / 255.0, edge.g / 255.0, edge.b / 255.0);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    for (const drum_cell& cell : cells) {
        double cy = drum_cell_centre(height, window_height, min, max, cell.value);
        if (cell.hatched) {
            double half = window_height / 2.0;
            cairo_save(cr);
            // A hatched cell is clipped to one window-height band, so the stripes stop at its
            // edges.
            cairo_rectangle(cr, 0, cy - half, width, 2 * half);
            cairo_clip(cr);
            set_colour(cr, digit);
            // Each stripe is 5 wide and repeats every 10, and rises one window height over one
            // window height (45 degrees). Starting two windows left of 0 covers the left edge. All
            // the stripes are filled at once.
            for (double x = -2.0 * window_height; x < width + 2.0 * window_height; x += 10) {
                cairo_move_to(cr, x, cy + half);
                cairo_line_to(cr, x + 2 * half, cy - half);
                cairo_line_to(cr, x + 2 * half + 5, cy - half);
                cairo_line_to(cr, x + 5, cy + half);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            cairo_restore(cr);
        } else {
            text_centred(cr, f, size, cell.text, width / 2.0, cy, digit);
        }
    }
    return c.finish();
}

picture drum_window(int width, int height, int border, rgb frame) {
    canvas c(width, height);
    cairo_t* cr = c.cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // With even-odd filling, the inner rectangle becomes a transparent hole. Antialiasing is off,
    // so the frame edges stay whole pixels.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_rectangle(cr, border, border, width - 2 * border, height - 2 * border);
    set_colour(cr, frame);
    cairo_fill(cr);
    // Shadow under the top edge and over the bottom edge: the drum turns away there.
    for (int i = 0; i < 3; ++i) {
        // Three rows inside the top and bottom edges: the row next to the frame is halfway between
        // near_black and the frame, and the next two are 65% and 80% near_black.
        rgb shade = mix(palette::near_black, frame, 0.5 - 0.15 * i);
        cairo_rectangle(cr, border, border + i, width - 2 * border, 1);
        cairo_rectangle(cr, border, height - border - 1 - i, width - 2 * border, 1);
        set_colour(cr, shade);
        cairo_fill(cr);
    }
    return c.finish();
}

// ---- lamps and flags ----

void disc_lamp_on(cairo_t* cr, double cx, double cy, double radius, rgb glass, bool lit) {
    // An unlit lamp is a flat disc in the glass colour.
    if (!lit) {
        disc(cr, cx, cy, radius, glass);
        return;
    }
    cairo_save(cr);
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.35, radius * 0.05, cx, cy, radius);
    rgb hot = mix(glass, rgb{255, 255, 255}, 0.55);
    rgb rim = mix(glass, palette::near_black, 0.35);
    cairo_pattern_add_color_stop_rgb(glow, 0, hot.r / 255.0, hot.g / 255.0, hot.b / 255.0);
    cairo_pattern_add_color_stop_rgb(glow, 0.45, glass.r / 255.0, glass.g / 255.0, glass.b / 255.0);
    cairo_pattern_add_color_stop_rgb(glow, 1, rim.r / 255.0, rim.g / 255.0, rim.b / 255.0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

picture disc_lamp(int width, int height, double cx, double cy, double radius, rgb glass, bool lit) {
    canvas c(width, height);
    disc_lamp_on(c.cr(), cx, cy, radius, glass, lit);
    return c.finish();
}

picture caption_cell(int width, int height, const std::vector<std::string>& lines, rgb field, rgb legend, rgb bezel,
                     int bezel_width, font f, double size, bool antialias) {
    canvas c(width, height);
    if (!antialias) {
        c.no_antialias();
    }
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, width, height);
    set_colour(cr, bezel);
    cairo_fill(cr);
    cairo_rectangle(cr, bezel_width, bezel_width, width - 2 * bezel_width, height - 2 * bezel_width);
    set_colour(cr, field);
    cairo_fill(cr);
    double line_height = size * 1.2;
    // Lines are 1.2 sizes apart and the block is centred vertically. For a height of 40, size 10
    // and two lines, top is 20 - 6 = 14 and the baselines fall at 17.6 and 29.6.
    double top = height / 2.0 - line_height * (double(lines.size()) - 1) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        ink_box box = measure(f, size, lines[i]);
        // Lines share a baseline spacing; each is centred across.
        double baseline = top + line_height * double(i) + size * 0.36;
        // Centring across uses the ink box, so the bearing is subtracted as well as half the
        // width.
        text_at(cr, f, size, lines[i], width / 2.0 - (box.x + box.width / 2), baseline, legend);
    }
    return c.finish();
}

picture flag(int width, int height, const std::string& caption, const flag_style& st) {
    canvas c(width, height);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, width, height);
    set_colour(cr, st.field);
    cairo_fill(cr);
    // A stripe colour equal to palette::key means the flag has no stripes.
    if (!(st.stripe == palette::key)) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_clip(cr);
        set_colour(cr, st.stripe);
        double span = width + height;
        // Stripes are 45-degree parallelograms stripe_width wide, every 2 * stripe_width, drawn
        // from -span so the whole clipped flag is covered. stripe_width must be positive for the
        // loop to advance.
        for (double x = -span; x < span; x += 2 * st.stripe_width) {
            cairo_move_to(cr, x, height);
            cairo_line_to(cr, x + height, 0);
            cairo_line_to(cr, x + height + st.stripe_width, 0);
            cairo_line_to(cr, x + st.stripe_width, height);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (!caption.empty()) {
        ink_box box = measure(st.f, st.size, caption);
        double pad = 3;
        // A vertical caption is turned a quarter turn, so its box swaps width and height; the
        // field-coloured patch behind it is painted only over stripes.
        double w = (st.vertical ? box.height : box.width) + 2 * pad;
        double h = (st.vertical ? box.width : box.height) + 2 * pad;
        if (!(st.stripe == palette::key)) {
            cairo_rectangle(cr, width / 2.0 - w / 2, height / 2.0 - h / 2, w, h);
            set_colour(cr, st.field);
            cairo_fill(cr);
        }
        text_centred(cr, st.f, st.size, caption, width / 2.0, height / 2.0, st.caption_colour, st.vertical ? -90 : 0);
    }
    return c.finish();
}

// ---- mechanical parts ----

picture toggle_switch(int width, int height, bool up, const palette::scheme& s) {
    canvas c(width, height);
    cairo_t* cr = c.cr();
    double cx = width / 2.0;
    double cy = height / 2.0;
    // The bushing radius is 30% of the shorter side. The bat widens from 0.35 r at the centre to
    // 0.6 r at its end, which lies at 10% or 90% of the height.
    double r = std::min(width, height) * 0.3;
    // The bushing, then the bat towards its end.
    disc(cr, cx, cy, r, s.bezel_dark);
    disc(cr, cx, cy, r - 1.5, s.hub_rim);
    double end = up ? height * 0.1 : height * 0.9;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.35, cy);
    cairo_line_to(cr, cx - r * 0.6, end);
    cairo_line_to(cr, cx + r * 0.6, end);
    cairo_line_to(cr, cx + r * 0.35, cy);
    cairo_close_path(cr);
    set_colour(cr, s.bezel_light);
    cairo_fill(cr);
    disc(cr, cx, end, r * 0.62, s.marking);
    return c.finish();
}

picture lever(int width, int height, double angle, const palette::scheme& s) {
    canvas c(width, height);
    cairo_t* cr = c.cr();
    double bx = width / 2.0;
    double by = height - std::min(width, height) * 0.25;
    double length = height * 0.7;
    // The arm length is 70% of the height, and the arm leaves the base point along the bearing
    // `angle`.
    xy end = on_bearing(bx, by, angle, length);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(3.0, width * 0.12));
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, end.x, end.y);
    set_colour(cr, s.hub_rim);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The base disc and the end knob are drawn after the round-capped arm, so they cover its ends.
    disc(cr, bx, by, std::min(width, height) * 0.22, s.bezel_dark);
    disc(cr, end.x, end.y, std::max(3.0, width * 0.14), s.marking);
    return c.finish();
}

picture lever_knob(int width, int height, rgb colour, const std::string& label, const palette::scheme& s) {
    canvas c(width, height);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 0.5, 0.5, width - 1, height - 1, std::min(width, height) * 0.25);
    set_colour(cr, s.bezel_dark);
    cairo_fill(cr);
    rounded_rect(cr, 1.5, 1.5, width - 3, height - 3, std::min(width, height) * 0.22);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, width, 0);
    rgb light = mix(colour, rgb{255, 255, 255}, 0.35);
    rgb dark = mix(colour, palette::near_black, 0.45);
    cairo_pattern_add_color_stop_rgb(shade, 0, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    // The lightest stop sits at 35% of the width, left of centre, between dark edges.
    cairo_pattern_add_color_stop_rgb(shade, 0.35, light.r / 255.0, light.g / 255.0, light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    if (!label.empty()) {
        double size = std::min(width * 0.6, height * 0.4);
        text_centred(cr, font::sans_bold, size, label, width / 2.0, height / 2.0, s.marking);
    }
    return c.finish();
}

picture push_button(int width, int height, rgb colour, bool pressed, const std::string& label,
                    const palette::scheme& s) {
    canvas c(width, height);
    cairo_t* cr = c.cr();
    rounded_rect(cr, 0, 0, width, height, 3);
    set_colour(cr, pressed ? s.bezel_dark : s.bezel_light);
    cairo_fill(cr);
    // A pressed button shows a dark rim, a deeper inset, a face 30% towards near_black, and a
    // label moved half a pixel down and right.
    double inset = pressed ? 2.5 : 1.5;
    rounded_rect(cr, inset, inset, width - 2 * inset, height - 2 * inset, 2);
    set_colour(cr, pressed ? mix(colour, palette::near_black, 0.3) : colour);
    cairo_fill(cr);
    if (!label.empty()) {
        // The size is the smaller of 45% of the height and a per-character share of the width: for
        // 40 by 20 and "ON", min(9, 0.9 * 40 / 2 * 1.6 = 28.8) = 9.
        double size = std::min(height * 0.45, width * 0.9 / std::max<size_t>(1, label.size()) * 1.6);
        text_centred(cr, font::sans_bold, size, label, width / 2.0 + (pressed ? 0.5 : 0),
                     height / 2.0 + (pressed ? 0.5 : 0), s.marking);
    }
    return c.finish();
}

}  // namespace art
