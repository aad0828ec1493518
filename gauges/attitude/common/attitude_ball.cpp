/*
 * Holds one gyro state per module: attitude_gyro_step moves topple_count by one per update, and
 * the pitch and bank routines read it to replace or bound the sensed attitude.
 */
#include "attitude_ball.h"

#include "framework/panels.h"

using namespace attitude_ball;

int32_t topple_state = upright;
int32_t topple_count = 0;

double attitude_ball_pitch(module_var* var, module_var* pitch, double limit) {
    panels()->lookup_var(pitch);
    var->value = pitch->value;
    if (topple_state != upright) {
        double t = toppled_pitch_at(topple_count);
        // Only a pitch further nose up is pulled down: count 45 gives -10, so a sensed -15 stays
        // and +5 becomes -10.
        if (t < var->value.f64) {
            var->value.f64 = t;
        }
        return var->value.f64;
    }
    double p = var->value.f64;
    if (p > limit) {
        return limit;
    }
    if (p < -limit) {
        return -limit;
    }
    return p;
}

double attitude_ball_bank(module_var* var, module_var* bank) {
    if (topple_state != upright) {
        var->value.f64 = toppled_bank_at(topple_count);
        return var->value.f64;
    }
    panels()->lookup_var(bank);
    var->value = bank->value;
    return var->value.f64;
}

bool attitude_gyro_step(bool unpowered) {
    if (unpowered) {
        if (topple_state == upright) {
            topple_state = moving;
            topple_count = 0;
        }
        if (topple_count >= topple_updates) {
            topple_state = toppled;
        } else {
            ++topple_count;
        }
        return true;
    }
    // Power returning after a full topple restarts the count from 90, retracing the same path
    // back.
    if (topple_state == toppled) {
        topple_state = moving;
        topple_count = topple_updates;
    }
    if (topple_count <= 0) {
        topple_state = upright;
    } else {
        --topple_count;
    }
    return false;
}
