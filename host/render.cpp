/*
 * Renders placed gauges into straight RGBA images with cairo and lays captioned frames out on a
 * sheet. render_gauge walks the host's element tree from the plotted root in tree order, skips
 * hidden elements, takes each element's recorded values from the host and draws it on a
 * frame_canvas sized to the root's background picture, so later elements paint over earlier ones.
 * Pictures come through a per-call cache keyed by resource id, where a picture that cannot be read
 * becomes an empty one. Drawing happens in cairo's premultiplied ARGB32: image_of converts a
 * surface back to straight RGBA, and surface_of does the reverse for write_png and compose_sheet.
 */
#include "host/render.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "art/dial_math.h"
#include "art/kit.h"

namespace host {

// Outside the image the answer is transparent black. Pixels are stored row by row at four bytes
// each, so in a 10-wide image (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
std::array<uint8_t, 4> rgba_image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 0};
    }
    size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// With no table (null, or a row count of zero or less) the value itself is the angle, and NaN
// becomes 0. Otherwise each row is copied as (value, x, y) into art::table_row and handed to
// art::table_angle together with the needle's position.
double needle_angle(const needle_element* needle, double value) {
    int32_t count = needle->row_count;
    const nonlinearity_row* table = needle->table;
    if (table == nullptr || count <= 0) {
        return std::isnan(value) ? 0.0 : value;
    }
    std::vector<art::table_row> rows;
    for (int32_t i = 0; i < count; ++i) {
        rows.push_back({table[i].value, double(table[i].x), double(table[i].y)});
    }
    point p = needle->header.position;
    return art::table_angle(rows.data(), rows.size(), p.x, p.y, value);
}

namespace {

// A width x height cairo surface whose pixel (x, y) is pixel(x, y), premultiplied ARGB32.
template <class Pixel>
cairo_surface_t* surface_from(int width, int height, Pixel pixel) {
    // The flush before writing straight into the pixel data and mark_dirty afterwards are what
    // cairo needs around direct access. Rows begin stride bytes apart, and stride may be more than
    // width * 4.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            row[x] = pixel(x, y);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// A picture as a cairo surface; pure black see-through where keyed.
struct surface {
    cairo_surface_t* s;
    // Pixels are either fully opaque or, when keyed and pure black, fully zero, so no
    // premultiplying is needed. The destructor destroys the cairo surface.
    explicit surface(const art::picture& p, bool keyed) {
        s = surface_from(p.width, p.height, [&](int x, int y) {
            art::rgb c = p.at(x, y);
            bool clear = keyed && c.r == 0 && c.g == 0 && c.b == 0;
            return clear ? 0u : (0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        });
    }
    ~surface() { cairo_surface_destroy(s); }
    // Copying is deleted so that each cairo surface is destroyed exactly once.
    surface(const surface&) = delete;
    surface& operator=(const surface&) = delete;
};

// Cairo coordinates lie on pixel edges, so the centre of pixel 3 is at 3.5. Rotations and offsets
// are taken about pixel centres.
double at(int32_t pixel) {
    return pixel + 0.5;
}

// Red is taken from the lowest byte and blue from the third: 0x00ff8000 gives r 0x00, g 0x80, b
// 0xff.
art::rgb colour_of(uint32_t colorref) {
    return {uint8_t(colorref & 0xff), uint8_t((colorref >> 8) & 0xff), uint8_t((colorref >> 16) & 0xff)};
}

// An image as a cairo surface (at least 1 x 1, see-through past the image); the caller destroys it.
cairo_surface_t* surface_of(const rgba_image& image) {
    return surface_from(std::max(1, image.width), std::max(1, image.height), [&](int x, int y) {
        auto c = image.at(x, y);
        // Premultiplies with rounding: v 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        auto pre = [&](uint8_t v) { return uint32_t((unsigned(v) * c[3] + 127) / 255); };
        return uint32_t(c[3]) << 24 | pre(c[0]) << 16 | pre(c[1]) << 8 | pre(c[2]);
    });
}

// The top left width x height of a surface as straight RGBA.
rgba_image image_of(cairo_surface_t* s, int width, int height) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    rgba_image out;
    out.width = width;
    out.height = height;
    out.rgba.resize(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            uint32_t v = row[x];
            unsigned a = v >> 24;
            // Reverses premultiplying with rounding: c 100 at alpha 128 gives (25500 + 64) / 128 =
            // 199. Alpha 0 gives 0, and the cap at 255 catches a channel that is greater than its
            // alpha.
            auto straight = [a](unsigned c) { return uint8_t(a == 0 ? 0 : std::min(255u, (c * 255u + a / 2) / a)); };
            size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
            out.rgba[i] = straight((v >> 16) & 0xff);
            out.rgba[i + 1] = straight((v >> 8) & 0xff);
            out.rgba[i + 2] = straight(v & 0xff);
            out.rgba[i + 3] = uint8_t(a);
        }
    }
    return out;
}

}  // namespace

frame_canvas::frame_canvas(int width, int height) : width_(width), height_(height) {
    // The surface is at least 1 x 1, but width_ and height_ keep the requested size, so result()
    // of a 0 x 0 canvas is an empty image.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
    cr_ = cairo_create(surface_);
}

frame_canvas::~frame_canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void frame_canvas::image(const art::picture& p, double x, double y, bool keyed) {
    surface s(p, keyed);
    // Save and restore keep this source from carrying over into later draws.
    cairo_save(cr_);
    cairo_set_source_surface(cr_, s.s, x, y);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void frame_canvas::needle(const art::picture& p, point position, point offset, point second, bool has_axis,
                          double angle, bool keyed) {
    (void)second;
    // The bitmap's +x axis has the bearing 90.
    double turn = has_axis ? angle - 90.0 : angle;
    // The needle rotates about its offset pixel, and that pixel is pinned to the position pixel.
    // The translations run in reverse: the bitmap is moved so the offset pixel's centre is at the
    // origin, turned by turn degrees, then moved onto the position pixel's centre. With a table,
    // an angle of 90 means no turn at all.
    surface s(p, keyed);
    cairo_save(cr_);
    cairo_translate(cr_, at(position.x), at(position.y));
    cairo_rotate(cr_, art::radians(turn));
    cairo_translate(cr_, -at(offset.x), -at(offset.y));
    cairo_set_source_surface(cr_, s.s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void frame_canvas::moving(const art::picture& p, const art::picture& window, point position, double fx, double fy,
                          bool keyed) {
    // Travel is how far the picture can slide under the window. For a 300-wide picture and a
    // 100-wide window, fx 0.5 shifts the picture 100 pixels left. The window picture is then drawn
    // keyed on top of it.
    double travel_x = std::max(0, p.width - window.width);
    double travel_y = std::max(0, p.height - window.height);
    surface s(p, keyed);
    cairo_save(cr_);
    cairo_rectangle(cr_, position.x, position.y, window.width, window.height);
    cairo_clip(cr_);
    cairo_translate(cr_, position.x - fx * travel_x, position.y - fy * travel_y);
    cairo_set_source_surface(cr_, s.s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr_);
    cairo_restore(cr_);
    image(window, position.x, position.y, true);
}

// The centre of the texture goes to the centre pixel, after scaling and after a shift by (dx, dy).
// Because the shift comes after the rotation in the transform chain, it runs along the rotated
// axes. The drawing is clipped to the window's rectangle, and the window picture is drawn keyed
// over it.
void frame_canvas::sprite(const art::picture& texture, const art::picture& window, point position, point centre,
                          double dx, double dy, double anticlockwise, double texture_scale, bool keyed) {
    surface s(texture, keyed);
    cairo_save(cr_);
    cairo_rectangle(cr_, position.x, position.y, window.width, window.height);
    cairo_clip(cr_);
    cairo_translate(cr_, at(centre.x), at(centre.y));
    // With y pointing down, negating the angle makes a positive value turn anticlockwise on
    // screen.
    cairo_rotate(cr_, -art::radians(anticlockwise));
    cairo_translate(cr_, dx, dy);
    cairo_scale(cr_, texture_scale, texture_scale);
    cairo_translate(cr_, -texture.width / 2.0, -texture.height / 2.0);
    cairo_set_source_surface(cr_, s.s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
    // Past its edges a texture goes on in its edge colours (an attitude ball shifted by its full
    // pitch still fills its window); a see-through edge stays see-through.
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_paint(cr_);
    cairo_restore(cr_);
    image(window, position.x, position.y, true);
}

void frame_canvas::text(point position, int width, int height, const std::string& text, uint32_t colour,
                        uint32_t background, bool keyed, const std::string& face, int weight, int char_count) {
    art::rgb bg = colour_of(background);
    // A keyed black background is not filled, so whatever lies beneath shows through. Empty text
    // still gets its background.
    if (!(keyed && bg == art::rgb{0, 0, 0})) {
        cairo_rectangle(cr_, position.x, position.y, width, height);
        art::set_colour(cr_, bg);
        cairo_fill(cr_);
    }
    if (text.empty()) {
        return;
    }
    std::string lower;
    for (char ch : face) {
        lower += char(std::tolower(static_cast<unsigned char>(ch)));
    }
    // A face containing "quartz" or "glass", in any case, selects the mono font, and a weight of
    // 700 or more selects bold.
    bool mono = lower.find("quartz") != std::string::npos || lower.find("glass") != std::string::npos;
    bool bold = weight >= 700;
    art::font f =
        mono ? (bold ? art::font::mono_bold : art::font::mono) : (bold ? art::font::sans_bold : art::font::sans);
    // The size at which char_count digits fill the box's width or 80 % of its height.
    std::string widest(size_t(std::max(1, char_count)), '0');
    // Measured at size 100 and then scaled. For a 100 x 20 box where the widest text advances 300
    // and a digit is 70 high, size = 100 * min(0.92 * 100 / 300, 0.8 * 20 / 70) ≈ 22.9. The max(1,
    // ...) keeps an empty measure from dividing by zero.
    art::ink_box unit = art::measure(f, 100, widest);
    art::ink_box digit = art::measure(f, 100, "0");
    double size =
        100 * std::min(0.92 * width / std::max(1.0, unit.advance), 0.8 * height / std::max(1.0, digit.height));
    cairo_save(cr_);
    cairo_rectangle(cr_, position.x, position.y, width, height);
    cairo_clip(cr_);
    // Centred across on the text's advance, and down on a digit's ink, so the line does not jump.
    art::ink_box box = art::measure(f, size, text);
    art::ink_box d = art::measure(f, size, "0");
    double x = position.x + width / 2.0 - box.advance / 2;
    // Puts the middle of a digit's ink at the middle of the box, whatever glyphs the text
    // contains.
    double baseline = position.y + height / 2.0 - (d.y + d.height / 2);
    art::text_at(cr_, f, size, text, x, baseline, colour_of(colour));
    cairo_restore(cr_);
}

// Converts the whole canvas back to straight RGBA at the size it was asked for.
rgba_image frame_canvas::result() const {
    return image_of(surface_, width_, height_);
}

namespace {

// Equal bounds or a NaN value give 0. Otherwise the result is clamped to [0, 1]: 75 in [50, 100]
// gives 0.5. Reversed bounds also work: 25 with min 100 and max 0 gives 0.75.
double fraction(double value, double min, double max) {
    if (max == min || std::isnan(value)) {
        return 0.0;
    }
    return std::clamp((value - min) / (max - min), 0.0, 1.0);
}

class picture_cache {
 public:
    picture_cache(const panel_host& host, const loaded_module* module) : host_(host), module_(module) {}
    // The picture of a resource id; an empty picture when the module has none.
    const art::picture& get(int32_t id) {
        auto it = pictures_.find(id);
        if (it != pictures_.end()) {
            return it->second;
        }
        art::picture p;
        try {
            p = art::read_bmp(art::read_file(host_.picture_file(module_, id)));
        } catch (const std::exception&) {
            p = art::picture();
        }
        return pictures_.emplace(id, std::move(p)).first->second;
    }

 private:
    const panel_host& host_;
    const loaded_module* module_;
    std::map<int32_t, art::picture> pictures_;
};

}  // namespace

// Returns an empty image when nothing is plotted. The frame takes the size of the root's
// background picture, so if that picture is missing the result is 0 x 0. An element with no
// recorded values is drawn from a default element_values.
rgba_image render_gauge(const panel_host& host, const placed_gauge* gauge) {
    element_header* root = host.plotted_root(gauge);
    if (root == nullptr) {
        return {};
    }
    picture_cache pictures(host, host.module(gauge));
    const art::picture& background = pictures.get(root->resource_id);
    frame_canvas frame(background.width, background.height);
    for (element_header* e : panel_host::tree(root)) {
        if (panel_host::hidden(e)) {
            continue;
        }
        const element_values* recorded = host.values(e);
        element_values none;
        const element_values& v = recorded != nullptr ? *recorded : none;
        // Keyed drawing, with black treated as see-through, follows the image_transparent flag.
        bool keyed = (e->image_flags & image_transparent) != 0;
        switch (e->kind) {
            case element_static_image:
                frame.image(pictures.get(e->resource_id), e->position.x, e->position.y, keyed);
                break;
            case element_needle: {
                auto* n = reinterpret_cast<const needle_element*>(e);
                // Only a needle with a usable table uses the bearing convention, where 90 means
                // the bitmap's +x axis.
                bool has_table = n->table != nullptr && n->row_count > 0;
                frame.needle(pictures.get(e->resource_id), e->position, e->offset, n->second_point, has_table,
                             needle_angle(n, v.values[0]), keyed);
                break;
            }
            case element_string: {
                auto* s = reinterpret_cast<const string_element*>(e);
                std::string face(s->font, strnlen(s->font, sizeof s->font));
                frame.text(e->position, s->box_width, s->box_height, v.text, s->text_colour, s->background_colour,
                           keyed, face, s->font_weight, s->char_count);
                break;
            }
            case element_slider: {
                auto* s = reinterpret_cast<const slider_element*>(e);
                double x_scale = s->x_scale;
                double y_scale = s->y_scale;
                // The picture is offset by value times scale pixels, with no clamping.
                frame.image(pictures.get(e->resource_id), e->position.x + v.values[0] * x_scale,
                            e->position.y + v.values[1] * y_scale, keyed);
                break;
            }
            case element_icon: {
                auto* i = reinterpret_cast<const icon_element*>(e);
                // picture_count is raised to at least 1, and the value is truncated and clamped to
                // [0, count - 1]. Picture k is resource id + 3k: value 2.7 with a count of 4 picks
                // k 2, which is id + 6.
                int32_t count = std::max(1, i->picture_count);
                double value = std::isnan(v.values[0]) ? 0.0 : v.values[0];
                int32_t k = int32_t(std::clamp(std::trunc(value), 0.0, double(count - 1)));
                frame.image(pictures.get(e->resource_id + 3 * k), e->position.x, e->position.y, keyed);
                break;
            }
            case element_moving_image: {
                auto* m = reinterpret_cast<const moving_image_element*>(e);
                // The moving picture is at resource_id and its window at resource_id + 3.
                frame.moving(pictures.get(e->resource_id), pictures.get(e->resource_id + 3), e->position,
                             fraction(v.values[0], m->x_min, m->x_max), fraction(v.values[1], m->y_min, m->y_max),
                             keyed);
                break;
            }
            case element_sprite: {
                auto* s = reinterpret_cast<const sprite_element*>(e);
                double x_scale = s->x_scale;
                double y_scale = s->y_scale;
                double r_scale = s->rotation_scale;
                double t_scale = s->texture_scale_x;
                // A NaN or infinite product becomes 0 so cairo gets a finite transform. Only
                // texture_scale_x is used, and a scale of zero or less becomes 1.
                auto finite = [](double x) { return std::isfinite(x) ? x : 0.0; };
                frame.sprite(pictures.get(e->resource_id), pictures.get(e->resource_id + 3), e->position, e->offset,
                             finite(v.values[0] * x_scale), finite(v.values[1] * y_scale),
                             finite(v.values[2] * r_scale), t_scale > 0 ? t_scale : 1.0, keyed);
                break;
            }
            default:
                break;
        }
    }
    return frame.result();
}

void write_png(const rgba_image& image, const std::string& path) {
    // The surface is destroyed before any throw. A failed write raises std::runtime_error with the
    // path.
    cairo_surface_t* s = surface_of(image);
    cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("panel_host: cannot write " + path);
    }
}

namespace {

// The margin surrounds the whole sheet.
constexpr int sheet_margin = 24;      // round the sheet
constexpr int sheet_gap = 24;         // between frames, and between rows
constexpr int sheet_title_band = 40;  // a section's title above its first row
// The caption band sits under each row; a caption's baseline is 17 below its frame.
constexpr int sheet_caption_band = 22;
constexpr double sheet_title_size = 22;
constexpr double sheet_caption_size = 13;
constexpr art::rgb sheet_outline{150, 152, 158};
constexpr art::rgb sheet_text{236, 236, 236};

}  // namespace

// Works in two passes. The first lays out every frame to learn the sheet's size and fill
// out.places, whose indices match sections and frames. The second paints. width only decides where
// rows wrap: a frame that is not first in its row moves to the next row when it would cross width
// - margin. With width 400, a second 200-wide cell at x 248 would reach 448 > 376, so it wraps. A
// lone frame wider than the limit stays and widens the sheet.
sheet compose_sheet(const std::vector<sheet_section>& sections, int width) {
    sheet out;
    // As wide as the widest row or title, which may be less than `width`.
    int sheet_width = 2 * sheet_margin;
    int y = sheet_margin;
    std::vector<int> title_tops;
    for (size_t n = 0; n < sections.size(); ++n) {
        if (n > 0) {
            // Consecutive sections are separated by two gaps.
            y += 2 * sheet_gap;
        }
        title_tops.push_back(y);
        double title = art::measure(art::font::sans_bold, sheet_title_size, sections[n].title).advance;
        sheet_width = std::max(sheet_width, 2 * sheet_margin + int(std::ceil(title)));
        y += sheet_title_band;
        std::vector<sheet_place>& places = out.places.emplace_back();
        int x = sheet_margin;
        int row_height = 0;
        for (const sheet_frame& f : sections[n].frames) {
            // A frame's cell is as wide as the frame or its caption, the frame in its middle.
            double caption = art::measure(art::font::sans, sheet_caption_size, f.caption).advance;
            int cell = std::max(f.image.width, int(std::ceil(caption)));
            if (x > sheet_margin && x + cell > width - sheet_margin) {
                y += row_height + sheet_caption_band + sheet_gap;
                x = sheet_margin;
                row_height = 0;
            }
            // The frame sits in the middle of its cell: in a 120-wide cell made wide by its
            // caption, an 80-wide frame starts 20 in.
            places.push_back({x + (cell - f.image.width) / 2, y});
            sheet_width = std::max(sheet_width, x + cell + sheet_margin);
            x += cell + sheet_gap;
            row_height = std::max(row_height, f.image.height);
        }
        // Closes the section's last row, including its caption band.
        y += row_height + sheet_caption_band;
    }
    int sheet_height = y + sheet_margin;

    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet_width, sheet_height);
    cairo_t* cr = cairo_create(target);
    art::set_colour(cr, {sheet_background[0], sheet_background[1], sheet_background[2]});
    cairo_paint(cr);
    for (size_t n = 0; n < sections.size(); ++n) {
        const sheet_section& section = sections[n];
        // The title baseline is 26 below the section's top, inside the 40-pixel title band.
        art::text_at(cr, art::font::sans_bold, sheet_title_size, section.title, sheet_margin, title_tops[n] + 26,
                     sheet_text);
        for (size_t i = 0; i < section.frames.size(); ++i) {
            const rgba_image& image = section.frames[i].image;
            sheet_place at = out.places[n][i];
            // An empty frame gets no image and no outline, but its caption is still drawn.
            if (image.width > 0 && image.height > 0) {
                cairo_surface_t* s = surface_of(image);
                cairo_set_source_surface(cr, s, at.x, at.y);
                cairo_paint(cr);
                cairo_surface_destroy(s);
                // Just outside the frame: the pixels round it.
                cairo_rectangle(cr, at.x - 0.5, at.y - 0.5, image.width + 1, image.height + 1);
                cairo_set_line_width(cr, 1);
                art::set_colour(cr, sheet_outline);
                cairo_stroke(cr);
            }
            const std::string& caption = section.frames[i].caption;
            art::ink_box box = art::measure(art::font::sans, sheet_caption_size, caption);
            // The caption is centred on the frame rather than on the cell, so a caption wider than
            // its frame extends to both sides of it.
            art::text_at(cr, art::font::sans, sheet_caption_size, caption, at.x + (image.width - box.advance) / 2.0,
                         at.y + image.height + 17, sheet_text);
        }
    }
    cairo_destroy(cr);
    // Converted to straight RGBA before the target surface is destroyed.
    out.image = image_of(target, sheet_width, sheet_height);
    cairo_surface_destroy(target);
    return out;
}

}  // namespace host
