// Drawing parts that both attitude indicators share: the attitude ball's texture, the bank ring,
// the fixed aircraft symbol and index, the sprite windows (a crop of the face with a see-through
// round aperture) and dimmed night copies.
#pragma once

#include <cairo.h>

#include "art/kit.h"

namespace attitude_art {

// Sky, ground and their markings, by day or by night.
struct ball_colours {
    art::rgb sky;
    art::rgb ground;
    art::rgb marking;
};
const ball_colours& ball_colours_of(art::palette::lighting l);

// The ball: sky above the horizon, ground below, painted out to the texture's edges (the host
// carries the edge colours on beyond them), and a pitch ladder every 5 degrees up to 20, the 10 and
// 20 lines labelled. The horizon runs through the texture's centre; a line for +p degrees (nose
// up) lies p * pixels_per_degree above it, so it reaches the centre when the ball is shifted down
// by the pitch.
art::picture ball_texture(int size, double pixels_per_degree, art::palette::lighting l);

// The bank ring: a band from inner to outer radius round the texture's centre with marks at 10,
// 20, 30, 45 and 60 degrees either side of the top and an index triangle at the top; see-through
// inside and outside the band.
art::picture bank_ring(int size, double inner, double outer, art::palette::lighting l);

// The fixed aircraft symbol: two wing bars and a centre dot about (cx, cy), span from tip to tip.
void aircraft_symbol(cairo_t* cr, double cx, double cy, double span, art::rgb colour);
// The fixed bank index: a triangle at the top of the bank ring, its tip at radius tip_radius.
void bank_index(cairo_t* cr, double cx, double cy, double tip_radius, double height, art::rgb colour);

// A picture laid on a cairo surface (the key black see-through), for composing.
cairo_surface_t* surface_of(const art::picture& p);

// A sprite's window: the part of the face that the window covers (the window's place on the
// gauge), with a see-through disc of `radius` about the gauge point (cx, cy). The caller may then
// paint fixed symbols on the returned canvas.
void window_on(art::canvas& c, const art::picture& face, int x, int y, double cx, double cy, double radius);

// The night copy of a picture: every painted pixel dimmed by `factor`, never down to the key.
art::picture dimmed(const art::picture& p, double factor);

}  // namespace attitude_art
