#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

/// Checks that the readers of content files share. They throw FileError.
namespace engine {

/// No length, angle, time or factor in a content file has any business being larger.
inline constexpr double kLargestNumber = 10000;

/// The number, if it is finite and lies from `low` to `high`. `what` names it in the error.
float checkedNumber(double number, std::string_view what, double low = -kLargestNumber, double high = kLargestNumber);
/// The colour that is written as RRGGBBAA.
Color parseColor(std::string_view text);

}  // namespace engine
