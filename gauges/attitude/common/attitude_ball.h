// The attitude ball and its electrically driven gyro, shared by both attitude indicators: the ball
// is shifted by pitch and turned by bank; while the instrument is unpowered the gyro drifts, one
// step per update, to a fixed toppled attitude (20 degrees nose down, 30 degrees of bank) over 90
// updates, and back along the same path when power returns.
//
// Each module compiles its own copy, so each has its own topple words. The module's element
// callbacks call these routines with its own pitch limit, variables and power rule.
#pragma once

#include <cstdint>

#include "framework/gauge_records.h"

namespace attitude_ball {

enum : int32_t {
    upright = 0,  // the ball follows pitch and bank
    moving = 1,   // the counter runs up or down
    toppled = 2,  // the counter rests at 90
};

constexpr int32_t topple_updates = 90;
constexpr int32_t toppled_pitch = -20;  // degrees, nose down
constexpr int32_t toppled_bank = 30;    // degrees

// The toppled attitude at a counter value: pitch shift and rotation, integer degrees truncated
// toward zero.
constexpr int32_t toppled_pitch_at(int32_t count) {
    return toppled_pitch * count / topple_updates;
}
constexpr int32_t toppled_bank_at(int32_t count) {
    return toppled_bank * count / topple_updates;
}

}  // namespace attitude_ball

// The gyro words, 0 at load, kept for the life of the module.
extern int32_t topple_state;
extern int32_t topple_count;

// The ball's vertical shift in degrees of pitch: looks up the pitch record and copies its value into
// the calling record. Upright, the pitch is drawn limited to +-limit (the record keeps the
// unlimited value); otherwise the toppled pitch of the current count, unless the aircraft is
// further nose down than that.
double attitude_ball_pitch(module_var* var, module_var* pitch, double limit);

// The rotation of the ball and the bank ring in degrees: the toppled bank of the current count
// while the gyro is not upright (the bank record is not looked up then), else the bank record's
// value, copied into the calling record, without limit.
double attitude_ball_bank(module_var* var, module_var* bank);

// Advances the gyro by one update. Returns true while the OFF flag is to be shown (the same call's
// power condition).
bool attitude_gyro_step(bool unpowered);
