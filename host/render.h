// Frame rendering in the stand-in host (Linux, cairo): a gauge's active element list drawn as the
// simulator would draw it, into an RGBA image.
//
// How the host draws each kind (our rules; the gauges rely only on what each kind is for):
// - Pixel points (positions, offset points, dial points) are pixel centres, as in the art kit:
//   the needle bitmap's pixel (21, 21) turns about its centre, placed on the centre of the gauge
//   pixel at the position.
// - image_flags bit 0x1: pure black (0, 0, 0) of the element's picture is see-through. A moving
//   image's window and a sprite's window are always see-through where pure black (their aperture).
// - static image: at its position.
// - needle: turned about its offset point, placed on the position, so that the bitmap's +x axis
//   from the offset point points at the table's angle for the value (art/dial_math.h: clockwise
//   between rows, held at the end rows); the second point is not used (the HSI heading bug's lies
//   off its axis). A needle without a table turns clockwise by its value in degrees from the
//   bitmap as drawn.
// - string: the box filled with the background colour (unless bit 0x1 and black), the text centred
//   in the text colour; DejaVu Sans Mono stands in for "Quartz" and "Glass Gauge", DejaVu Sans
//   (bold from weight 700) for the others; the size fits the character count into the box.
// - slider: moved from its position by value x scale pixels on each axis.
// - icon: picture id + 3k for the value k, truncated and held within 0 .. count - 1.
// - moving image: its window (id + 3) at the position; the image slides behind it so that min..max
//   spans its travel (image length less window length), held at the ends; min = max holds it still.
// - sprite: its window (id + 3) at the position; the texture's centre on the offset point (a gauge
//   point), turned by rotation x scale degrees anticlockwise, then moved by X x scale
//   and Y x scale gauge pixels along the turned axes, drawn at texture scale; the window over it.
// - elements with image_hidden are skipped; their children are still drawn.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "art/bmp.h"
#include "framework/gauge_records.h"
#include "host/panel_host.h"

namespace host {

// Straight (not premultiplied) RGBA, rows from the top.
struct rgba_image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    std::array<uint8_t, 4> at(int x, int y) const;
};

// The needle's angle for a value, degrees clockwise from 12 o'clock, as the host turns it.
double needle_angle(const needle_element* needle, double value);

// Draws pictures as the host draws the element kinds; the frame starts see-through.
class frame_canvas {
 public:
    frame_canvas(int width, int height);
    ~frame_canvas();
    frame_canvas(const frame_canvas&) = delete;
    frame_canvas& operator=(const frame_canvas&) = delete;

    void image(const art::picture& p, double x, double y, bool keyed);
    // Turns the bitmap so that its +x axis from the offset points at `angle` (table needles), or by
    // `angle` degrees clockwise from the bitmap as drawn (needles without a table: has_axis false).
    void needle(const art::picture& p, point position, point offset, point second, bool has_axis, double angle,
                bool keyed);
    // fx, fy: the image's travel used, 0 to 1, on each axis.
    void moving(const art::picture& p, const art::picture& window, point position, double fx, double fy, bool keyed);
    void sprite(const art::picture& texture, const art::picture& window, point position, point centre, double dx,
                double dy, double anticlockwise, double texture_scale, bool keyed);
    void text(point position, int width, int height, const std::string& text, uint32_t colour, uint32_t background,
              bool keyed, const std::string& face, int weight, int char_count);

    rgba_image result() const;

 private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    int width_;
    int height_;
};

// Renders the list that the gauge last plotted (its first root if none), from the values that its
// last update recorded, with the module's pictures.
rgba_image render_gauge(const panel_host& host, const placed_gauge* gauge);

void write_png(const rgba_image& image, const std::string& path);

// A sheet of frames to take in at one look: its sections one below the other, each under its
// title; in a section the frames run left to right in rows, in order, a frame starting a new row
// where it would pass `width` (a frame wider than that has a row to itself and widens the sheet;
// else the sheet is as wide as its widest row). Every frame keeps its own size, with a thin
// outline round it and its caption centred below, on an opaque neutral background that shows
// through the frame's see-through pixels.
struct sheet_frame {
    std::string caption;
    rgba_image image;
};

struct sheet_section {
    std::string title;
    std::vector<sheet_frame> frames;
};

struct sheet_place {
    int x;
    int y;
};

struct sheet {
    rgba_image image;
    // Each frame's top left corner on the sheet, section by section, frame by frame.
    std::vector<std::vector<sheet_place>> places;
};

inline constexpr std::array<uint8_t, 3> sheet_background{96, 98, 102};

sheet compose_sheet(const std::vector<sheet_section>& sections, int width);

}  // namespace host
