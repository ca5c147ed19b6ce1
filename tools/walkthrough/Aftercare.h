#pragma once

#include "tools/harness/Player.h"

namespace dornquill {

/// The face aftercare shows no hint for its next button, nor for a cotton that was left halfway along a cut. Its first
/// arrow stops short of the roll.
void moveInFaceAftercare(Player& player);

}  // namespace dornquill
