#pragma once

#include "tools/harness/Player.h"

/// The moves of levels 1 and 2 for which the screen shows no hint.
namespace dornquill {

/// A cream tube that was left on the eyelid is taken up where it lies.
void moveInEyeCloseUp(Player& player);
/// After the first ear bud, only the cup's pulse asks for the next.
void moveInFaceTreatment(Player& player);

}  // namespace dornquill
