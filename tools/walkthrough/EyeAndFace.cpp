#include "tools/walkthrough/EyeAndFace.h"

#include "tools/walkthrough/Hints.h"

namespace dornquill {
namespace {

/// Long enough for a tool's pulse to grow and shrink once.
constexpr int kPulseFrames = 40;

/// Whether a picture is in sight and grows and shrinks, as an enabled tool does.
bool isPulsing(Player& player, std::string_view picture) {
  const std::optional<Seen> first = see(picture);
  for (int frame = 0; first && frame < kPulseFrames; ++frame) {
    player.waitFrame();
    const std::optional<Seen> now = see(picture);
    if (!now) return false;
    if (now->box.width != first->box.width) return true;
  }
  return false;
}

}  // namespace

void moveInEyeCloseUp(Player& player) {
  const std::optional<Seen> tube = see("tube_use_eyelash.png");
  if (!tube || !hintedPlaces().empty()) return followHints(player);
  pickAndCarry(player, tube->centre());
  player.lift();
}

void moveInFaceTreatment(Player& player) {
  constexpr std::string_view kCup = "p2_buds_icon.png";
  if (!hintedPlaces().empty() || !isPulsing(player, kCup)) return followHints(player);
  pickAndCarry(player, see(kCup).value().centre());
  player.lift();
}

}  // namespace dornquill
