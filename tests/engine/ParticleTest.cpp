/*
 * Checks particle systems described in plist files by letting game time pass and then counting or
 * measuring the quads drawn. The tests start from one plain description and vary it by adding keys
 * or replacing text, so the expected numbers follow from its rate, life and speed. The later tests
 * run the game's own bursts and hand damaged descriptions to the reader.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

/// Ten particles a second for one second. Each flies right at 100 and lives two seconds.
const std::string kStream = R"(<plist><dict>
  <key>pictures</key> <array><string>dot.png</string></array>
  <key>rate</key> <integer>10</integer>
  <key>duration</key> <real>1</real>
  <key>life</key> <real>2</real>
  <key>direction</key> <real>90</real>
  <key>speed</key> <real>100</real>
  <key>size</key> <array><real>20</real><real>20</real></array>
</dict></plist>)";

// Puts the keys before the closing tag and leaves the others in place, so a key that is already
// there then occurs twice.
std::string streamWith(const std::string& keys) {
  return replaced(kStream, "</dict>", keys + "</dict>");
}

class ParticleTest : public EngineTest {
 protected:
  // The picture has to be in the content folder before a system that names it is created.
  ParticleTest() { content.writeBlankPicture("dot.png", 10, 10); }

  ParticleSystem* add(const std::string& text) {
    content.write("burst.plist", text);
    ParticleSystem* system = stage->addChild(ParticleSystem::create("burst.plist"));
    system->setPosition({300, 500});
    return system;
  }

  // Particles are drawn in the order of their birth, so the first quad is the oldest one's.
  Vec2 oldest() { return quads().at(0).windowBox().centre(); }
};

TEST_F(ParticleTest, EmitsAtItsRateForItsDurationAndEndsByItself) {
  add(kStream);
  wait(0.5);
  // Ten a second for half a second makes 5. At 1.5 seconds all 10 are out and none has lived its
  // two seconds; by 3 seconds the last has gone.
  EXPECT_EQ(quads().size(), 5);
  wait(1);
  EXPECT_EQ(quads().size(), 10);
  wait(1.5);
  EXPECT_THAT(quads(), IsEmpty());
}

TEST_F(ParticleTest, WithoutADurationItEmitsUntilStoppedAndTheLastOnesLiveOn) {
  ParticleSystem* system = add(replaced(kStream, "<key>duration</key> <real>1</real>", ""));
  // Ten a second living two seconds each keep 20 in the air. The extra 0.05 avoids the moment when
  // one is born as another ends.
  wait(60.05);
  EXPECT_EQ(quads().size(), 20);
  system->stop();
  wait(1);
  EXPECT_EQ(quads().size(), 10);
}

TEST_F(ParticleTest, ParticlesFlyFallShrinkAndFade) {
  add(streamWith(R"(<key>gravity</key><real>80</real> <key>endScale</key><real>0</real>
                    <key>fade</key><real>0.5</real> <key>colors</key><string>102030c8</string>)"));
  wait(1);
  // After one second it has flown 100 to the right and fallen 80 × 1² / 2 = 40.
  EXPECT_THAT(oldest(), IsAt(400, 460));
  // Halfway through its life the width has gone from 20 to 15, a quarter and not half of the way
  // to 0, so the shrinking is not even.
  EXPECT_NEAR(distance(quads().at(0).toWindow.xAxis * 10, {}), 15, 0.01);
  EXPECT_EQ(quads().back().color, (Color{0x10, 0x20, 0x30, 200}));
  wait(0.5);
  // The fade takes the last half of the life, from 1 to 2 seconds. At 1.5 half of the opacity 200
  // (c8) is left.
  EXPECT_NEAR(quads().at(0).color.a, 100, 1);
}

TEST_F(ParticleTest, MovingLeavesParticlesOnTheirWayAndARestartBeginsAtTheNewPlace) {
  ParticleSystem* system = add(kStream);
  wait(1);
  system->setPosition({100, 100});
  system->setScale(2);
  // The particle is where its flight from the old place took it, 300 + 100, untouched by the new
  // place and scale.
  EXPECT_THAT(oldest(), IsAt(400, 500));

  system->stop();
  system->restart();
  wait(0.5);
  EXPECT_EQ(quads().size(), 5);
  // The scale doubles the flight: half a second at 100 gives 50, twice that is 100, from the new x
  // of 100.
  EXPECT_THAT(oldest(), IsAt(200, 100));
}

TEST_F(ParticleTest, EmittingLeavesTheGamesDiceAlone) {
  add(kStream);
  // A copy runs through the same sequence, so had the system drawn from the game's dice, the next
  // values would differ.
  Dice before = dice();
  wait(1);
  EXPECT_EQ(dice().next(), before.next());
}

TEST_F(ParticleTest, TheGamesBurstsEndByThemselvesInTime) {
  const std::vector<std::pair<std::string, double>> bursts{
      {"ToolCompleteParticle", 0.8}, {"PhaseCompleteParticle", 2}, {"New_pimple", 0.5}};
  for (const auto& [name, seconds] : bursts) {
    const std::string text = readFile(DORNQUILL_SOURCE_DIR "/assets/particles/" + name + ".plist");
    // The recipe tells which pictures the burst needs, and blank ones stand in for them.
    for (const std::string& picture : readParticleRecipe(text).pictures) content.writeBlankPicture(picture, 10, 10);
    add(text);
    wait(0.3);
    EXPECT_GE(quads().size(), 12) << name;
    wait(seconds - 0.3);
    EXPECT_THAT(quads(), IsEmpty()) << name;
  }
}

TEST_F(ParticleTest, ABadFileOrPictureIsOneWarningAndShowsNothing) {
  for (int round = 0; round < 2; ++round) {
    // A system whose file could not be read must bear a restart as well. The second round repeats
    // both failures and must add no warning.
    add("<plist>")->restart();
    add(replaced(kStream, "dot.png", "absent.png"));
  }
  wait(1);
  EXPECT_THAT(quads(), IsEmpty());
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("burst.plist"), HasSubstr("absent.png")));
}

TEST_F(ParticleTest, DamagedFilesAreRefused) {
  // Among them are a number beyond a double's range (1e999), a life of zero, a misspelt key, a
  // second rate, a key without a value and a fade above 1. The text "100" occurs once in the
  // description, as the speed, so the replacements touch nothing else.
  const std::vector<std::string> damaged{
      "",
      "<plist/>",
      replaced(kStream, "100", "nan"),
      replaced(kStream, "100", "1e999"),
      replaced(kStream, "100", "100 points"),
      replaced(kStream, "<real>2<", "<real>0<"),
      replaced(kStream, "<integer>10<", "<integer>5000<"),
      replaced(kStream, "<string>dot.png</string>", ""),
      streamWith("<key>gravitty</key><real>1</real>"),
      streamWith("<key>rate</key><real>1</real>"),
      streamWith("<key>gravity</key>"),
      streamWith("<key>fade</key><real>2</real>"),
      streamWith("<key>colors</key><string>red</string>"),
  };
  for (const std::string& text : damaged) EXPECT_THROW(readParticleRecipe(text), FileError) << text;
}

}  // namespace
}  // namespace engine
