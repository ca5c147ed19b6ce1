/*
 * Treats the face tool by tool and checks pictures, sounds, loops and the entries that gameState
 * ticks. One test lets the hints play the whole level; others reach their starting point with
 * anaesthetise or playThroughStep and then move the finger themselves. The anaesthetic comes first
 * and has no entry, while the same syringe icon returns at the end for entry 1, so the entries are
 * finished in the order 2, 3, 4, 5, 1.
 */
#include "tests/game/Play.h"
#include "tools/walkthrough/Hints.h"
#include "widgets/HintAnimation.h"

namespace dornquill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class FaceTreatment : public SceneTest<SceneId::Phase2_Face> {
 protected:
  /// The checklist's entries.
  enum { kLaser = 2, kRemover = 4, kBuds = 5 };

  // Places the syringe, lets go of it and taps the ring to inject. The wait lets the injection
  // end, after which the laser can be picked. It needs the finger up and the syringe still in the
  // panel.
  void anaesthetise() {
    pick("syringe.png");
    moveTo({500, 450});
    player.lift();
    player.tapOn(kRingPicture);
    player.wait(1.5);
  }

  // Where the finger is when the laser's tip is on a spot.
  static constexpr Vec2 kAtChinSpot{517, 365};
  static constexpr Vec2 kAtForeheadSpot{632, 649};
};

TEST_F(FaceTreatment, IsPlayedByItsHintsAndTicksItsFirstEntryLast) {
  std::vector<int> order;
  // finishedSteps lists the entries by number and not by when they were done, so their order has
  // to be gathered frame by frame. The count keeps an entry from being added again on later
  // frames.
  player.onFrame = [&] {
    for (const int step : finishedSteps(kFaceView)) {
      if (std::ranges::count(order, step) == 0) order.push_back(step);
    }
  };
  ASSERT_TRUE(playLevel(player));
  EXPECT_THAT(order, ElementsAre(2, 3, 4, 5, 1));
  EXPECT_THAT(promptsHeard(player),
              ElementsAre("TIME FOR THE FACIAL SURGERY.mp3", "GIVE THE INJECTION .mp3", "USE THE LASER.mp3",
                          "APPLY THE CREAM .mp3", "REMOVE THE PIMPLES .mp3", "CLEAN IT WITH THE EAR BUDS .mp3",
                          "BE CAREFUL .mp3", "WOW MY FACE IS GLOWING NOW .mp3"));
  EXPECT_EQ(player.timesHeard("buds rubbibg.mp3"), 3);
  // One sound for the anaesthetic and one for each of the five botox points.
  EXPECT_EQ(player.timesHeard("injection.mp3"), 1 + 5);
  EXPECT_EQ(player.timesHeard("aw that was terrible it hurts .mp3"), 1);
  EXPECT_EQ(player.timesHeard("TIC SOUND.mp3"), 5);
  for (const Seen& seen : seeAll()) {
    const bool isBlemish = seen.name.starts_with("p2_ch") || seen.name.starts_with("p2_pimple") ||
                           seen.name.starts_with("Phase2_swell") || seen.name == "p2_buds.png";
    EXPECT_FALSE(isBlemish) << seen.name;
  }
}

TEST_F(FaceTreatment, EachToolLetGoEarlyReturnsWithOrWithoutAMoveAndIsStillUsed) {
  struct Tool {
    const char* icon;
    int entry;  ///< none for the anaesthetic
  };
  for (const auto& [icon, entry] : std::to_array<Tool>({{"syringe.png", 0},
                                                        {"p2_laser_icon.png", kLaser},
                                                        {"p2_ointmentpanel.png", 3},
                                                        {"p2_pimpals_remover_icon.png", kRemover},
                                                        {"p2_buds_icon.png", kBuds},
                                                        {"syringe.png", 1}})) {
    SCOPED_TRACE(icon);
    // The last two slide into the panel after the pimples.
    player.wait(1.7);
    // The place is read only after the wait, because an icon that is still sliding in would give a
    // home to which it does not return.
    const Vec2 home = see(icon).value().centre();
    const std::size_t promptsBefore = promptsHeard(player).size();
    for (const bool moves : {false, true}) {
      player.down(home);
      EXPECT_FALSE(isTopBarShown());
      if (moves) moveTo({150, 300});
      player.lift();
      EXPECT_TRUE(isTopBarShown());
      EXPECT_THAT(see(icon).value().centre(), IsAt(home, 1));
      EXPECT_EQ(hintedPlaces().size(), 1u) << "only the hand at the panel";
      EXPECT_THAT(player.audioDevice().loops, IsEmpty());
    }
    EXPECT_EQ(promptsHeard(player).size(), promptsBefore + 1);
    // The anaesthetic's 0 stands for no entry, so the first condition keeps it from being looked
    // up.
    EXPECT_FALSE(entry != 0 && gameState.progress.of(kFaceView).at(entry)) << "the tool stayed in hand";
    if (entry == 0) {
      anaesthetise();
    } else {
      playThroughStep(player, entry);
    }
  }
  EXPECT_THAT(finishedSteps(kFaceView), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(FaceTreatment, TheAnaestheticReturnsUntilItIsPlacedAndThenWaitsForItsTap) {
  player.tapOn("p2_laser_icon.png");
  EXPECT_EQ(player.timesHeard("Other button.mp3"), 0);
  player.drag(see("syringe.png").value().centre(), inWindow({200, 400}));
  EXPECT_TRUE(see("syringe.png") && !see("syringe_4.png") && !see(kRingPicture) && isTopBarShown());

  player.drag(see("syringe.png").value().centre(), inWindow({500, 450}));
  EXPECT_TRUE(!see("syringe.png") && see("syringe_4.png") && isTopBarShown());
  const Vec2 plunger = see(kRingPicture).value().centre();
  // The second tap follows at once and must not inject again: a single sound is expected.
  player.tap(plunger);
  player.tap(plunger);
  player.wait(1.5);
  EXPECT_EQ(player.timesHeard("injection.mp3"), 1);
  EXPECT_EQ(see("p2_laser_icon.png").value().opacity, kOpaque);
  EXPECT_THAT(finishedSteps(kFaceView), IsEmpty());
}

TEST_F(FaceTreatment, TheLaserKeepsItsProgressWhenLetGoAndNeverRisesOffItsCable) {
  anaesthetise();
  pick("p2_laser_icon.png");
  EXPECT_THAT(seeAll(kRingPicture), SizeIs(2));
  moveTo({100, 1000});
  // Although the finger is at a height of 1000, the lower edge of the picture stays below 0.
  EXPECT_LT(see("p2_laser.png").value().box.y, 0);
  moveTo(kAtChinSpot);
  EXPECT_THAT(player.audioDevice().loops, SizeIs(1));
  player.lift();
  EXPECT_THAT(player.audioDevice().loops, IsEmpty());
  EXPECT_TRUE(!see("p2_laser.png") && !see(kRingPicture) && isTopBarShown());

  pick("p2_laser_icon.png");
  // One ring where there were two: the spot on the chin stays treated although the laser went back
  // in between.
  EXPECT_THAT(seeAll(kRingPicture), SizeIs(1));
  moveTo(kAtForeheadSpot);
  EXPECT_THAT(player.audioDevice().loops, IsEmpty());
  // The last spot needs between 0.4 and 0.6 seconds under the laser before the entry is ticked.
  player.wait(0.4);
  EXPECT_THAT(finishedSteps(kFaceView), IsEmpty());
  player.wait(0.2);
  EXPECT_THAT(finishedSteps(kFaceView), ElementsAre(kLaser));
}

TEST_F(FaceTreatment, AToolWithNothingLeftToTreatIsNotPickedAgain) {
  anaesthetise();
  pick("p2_laser_icon.png");
  moveTo(kAtChinSpot);
  moveTo(kAtForeheadSpot);
  player.lift();
  pick("p2_laser_icon.png");
  player.wait(1);
  player.lift();
  EXPECT_TRUE(isTopBarShown());
}

TEST_F(FaceTreatment, EachSmudgeTakesAFreshBudWhichWaitsForTheLastOnesRub) {
  playThroughStep(player, kRemover);
  player.wait(1.5);
  EXPECT_FALSE(see("p2_laser_icon.png"));
  pick("p2_buds_icon.png");
  moveTo({499, 462});
  moveTo({327, 453});
  player.lift();
  pick("p2_buds_icon.png");
  player.wait(1);
  player.lift();
  EXPECT_THAT(seeAll("p2_buds.png"), SizeIs(2));
  EXPECT_TRUE(isTopBarShown());
  EXPECT_FALSE(see(kRingPicture));
}

TEST_F(FaceTreatment, TheBotoxTakesEachPointOnceAndTheLevelEndsAfterTheFifth) {
  playThroughStep(player, kBuds);
  // The same place under each eye touches a cheek as well, which gets the next injection.
  const std::array<Vec2, 5> fingers{{{470, 730}, {502, 590}, {412, 587}, {412, 587}, {502, 590}}};
  for (std::size_t given = 0; given < fingers.size(); ++given) {
    player.wait(1.3);
    pick("syringe.png");
    // A ring marks each point still to be treated, so there are 5 at the first pick and 1 at the
    // last.
    EXPECT_THAT(seeAll(kRingPicture), SizeIs(fingers.size() - given));
    moveTo(fingers.at(given));
    player.lift();
    // The cry comes when the third syringe is laid down, before its plunger is tapped, and the two
    // after it do not repeat it.
    EXPECT_EQ(player.timesHeard("aw that was terrible it hurts .mp3"), given >= 2 ? 1 : 0);
    const Vec2 plunger = see(kRingPicture).value().centre();
    player.tap(plunger);
    player.tap(plunger);
  }
  // Ten taps on the plungers add just five sounds to the anaesthetic's one.
  EXPECT_EQ(player.timesHeard("injection.mp3"), 1 + 5);
  player.wait(4.5);
  EXPECT_FALSE(see("Injury_Big_Borad_2.png"));
  player.wait(0.4);
  EXPECT_TRUE(see("Injury_Big_Borad_2.png"));
}

}  // namespace
}  // namespace dornquill
