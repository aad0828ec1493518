// Drawing shared by the navigation instruments' pictures: the compass card texture and the window
// that shows a turning texture through a round aperture.
#pragma once

#include "art/kit.h"

namespace navigation_art {

// The instrument's case: a dark square plate with rounded corners and a bevelled rim.
void instrument_case(cairo_t* cr, int width, int height, double corner, const art::palette::scheme& s);

// A compass card centred in a square texture: a dark disc of `radius` texture pixels, marks every
// 5 degrees (longer every 10), N 3 6 E 12 15 S 21 24 W 30 33 turned with the card.
art::picture compass_card(int texture_size, double radius, const art::palette::scheme& s);

// A sprite's window of the given size at `place` on the face: see-through within `radius` of the
// gauge point (cx, cy), the face's own pixels outside, so that only the aperture shows the
// texture.
art::picture aperture_window(const art::picture& face, int place_x, int place_y, int width, int height, double cx,
                             double cy, double radius);

}  // namespace navigation_art
