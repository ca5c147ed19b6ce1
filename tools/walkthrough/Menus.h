#pragma once

#include "tools/harness/Player.h"

/// The moves on the three menu screens, which show no hints.
namespace dornquill {

void pressPlay(Player& player);
void tapShownCard(Player& player);
void tapStoryPicture(Player& player);

/// From the level selection, browses to a level's card (1 to 5), taps it and waits for the story picture.
/// False if that does not come.
bool chooseLevel(Player& player, int level);

}  // namespace dornquill
