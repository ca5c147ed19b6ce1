#pragma once

#include "tools/harness/Player.h"

/// Plays the game as it is meant to be played, by touches and by what is on the screen alone.
namespace dornquill {

/// Makes the next move in the present scene, from whatever state that is in, and leaves the finger up.
void makeMove(Player& player);

/// Plays by the hints until a step of the running view is finished. False if it is not.
bool finishStep(Player& player, int step);

/// Whether the present scene is the last of its level and has reached its end.
bool isLevelOver(const Player& player);

/// Makes moves until the next scene takes input or the level is over. False if the scene does not get there.
bool playScene(Player& player);
/// Plays scenes until the level is over and has been celebrated. False if one of them does not end.
bool playLevel(Player& player);
/// Plays from the splash or a menu through all five levels and back to the level selection. False if it gets stuck.
bool playGame(Player& player, const std::function<void()>& afterEachLevel = {});

}  // namespace dornquill
