#pragma once

#include "tools/harness/Player.h"

/// The moves in the story scenes of level 5, which show no hints.
namespace dornquill {

/// Waits for a scene that ends by itself: a story card, or the celebration at the level's end.
void listenToEnd(Player& player);
/// Hears a line of the dialogue out and asks for the next.
void askForNextLine(Player& player);
void tapAnywhere(Player& player);

}  // namespace dornquill
