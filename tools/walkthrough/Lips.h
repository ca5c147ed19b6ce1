#pragma once

#include "tools/harness/Player.h"

/// The move of level 3 for which the screen shows no hint.
namespace dornquill {

/// A scalpel that was left halfway along the lip is taken on to the end of the line.
void moveInLipsCloseUp(Player& player);

}  // namespace dornquill
