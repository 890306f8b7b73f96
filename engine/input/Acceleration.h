#pragma once

#include <string_view>

#include "core/Ref.h"

namespace qan {

/// One sample of the accelerometer, in g. It is posted as `kAccelerationEvent`:
///
///     observeWhileOnStage<Acceleration>(kAccelerationEvent, [this](Acceleration* sample) { ... });
struct Acceleration : Ref {
    Acceleration(double x, double y, double z, double timestamp) : x(x), y(y), z(z), timestamp(timestamp) {}

    double x;
    double y;
    double z;
    double timestamp;  ///< in seconds
};

inline constexpr std::string_view kAccelerationEvent = "event_acceleration";

}  // namespace qan
