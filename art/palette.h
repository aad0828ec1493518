// The panel palette: one set of colours for every gauge, by day and by night. Pure black (0, 0, 0)
// is the see-through key of elements whose image_flags carry 0x1: artwork never paints it where
// something must show, and paints visible black as near-black (8, 8, 8).
#pragma once

#include "art/bmp.h"

namespace art::palette {

inline constexpr rgb key{0, 0, 0};
inline constexpr rgb near_black{8, 8, 8};

enum class lighting { day, night };

struct scheme {
    rgb face;         // instrument faces: black
    rgb marking;      // scale marks, numerals, legends
    rgb dim_marking;  // secondary legends
    rgb needle;       // pointers
    rgb hub;          // needle hubs, knob bodies
    rgb hub_rim;
    rgb bezel;  // the metal ring round a face
    rgb bezel_light;
    rgb bezel_dark;
    rgb frame;  // readout frames and window borders
    rgb drum;   // drum background
    rgb drum_digit;
    rgb panel;  // flat panel faces
    rgb panel_text;
    rgb yellow;        // caution arcs
    rgb red;           // limit arcs, warning flags, lamps
    rgb green;         // normal ranges
    rgb amber;         // lamps
    rgb white;         // flag captions, pointers that stay white
    rgb lamp_off_red;  // an unlit red lamp's glass
};

inline constexpr scheme day{
    .face = near_black,
    .marking = {235, 235, 235},
    .dim_marking = {170, 170, 170},
    .needle = {240, 240, 240},
    .hub = {58, 58, 62},
    .hub_rim = {120, 120, 126},
    .bezel = {46, 46, 50},
    .bezel_light = {104, 104, 110},
    .bezel_dark = {20, 20, 22},
    .frame = {90, 90, 96},
    .drum = {18, 18, 18},
    .drum_digit = {240, 240, 240},
    .panel = {62, 66, 70},
    .panel_text = {235, 235, 235},
    .yellow = {240, 196, 24},
    .red = {222, 32, 32},
    .green = {40, 196, 70},
    .amber = {255, 168, 0},
    .white = {240, 240, 240},
    .lamp_off_red = {72, 14, 14},
};

// Night: the same pictures under the panel's warm flood light, marks and pointers lit.
inline constexpr scheme night{
    .face = near_black,
    .marking = {222, 200, 140},
    .dim_marking = {150, 136, 96},
    .needle = {232, 208, 146},
    .hub = {36, 34, 30},
    .hub_rim = {84, 76, 60},
    .bezel = {28, 26, 24},
    .bezel_light = {64, 58, 48},
    .bezel_dark = {12, 12, 12},
    .frame = {70, 64, 52},
    .drum = {14, 13, 12},
    .drum_digit = {226, 204, 146},
    .panel = {34, 34, 36},
    .panel_text = {222, 200, 140},
    .yellow = {200, 160, 24},
    .red = {196, 30, 28},
    .green = {34, 160, 58},
    .amber = {224, 148, 0},
    .white = {222, 200, 140},
    .lamp_off_red = {56, 12, 12},
};

inline const scheme& of(lighting l) {
    return l == lighting::day ? day : night;
}

}  // namespace art::palette
