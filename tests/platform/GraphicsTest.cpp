/*
 * Renders small painted pictures, bars and labels with SDL's OpenGL and software renderers and
 * checks the pixels of the saved result. A test paints its picture into a temporary folder and
 * then shoots either a draw list, which goes straight to SdlGraphics, or a node, which goes
 * through the director of the fixture's engine. Both ways save a PNG to the same path and load it
 * back, so a new shot replaces the last. Painting counts rows from the top, while positions and
 * shots count y from the bottom.
 */
#include <array>

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/sdl/SdlGraphics.h"
#include "tests/platform/Support.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using namespace testing;
using namespace testing_support;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kWhite{};
constexpr Color kBlack{0, 0, 0};
constexpr Color kClear{0, 0, 0, 0};
constexpr Size kFrame{200, 200};

MATCHER_P(LooksLike, color, "") {
  // Blending and filtering may round differently in the two renderers, so a small difference is
  // let pass.
  return difference(arg, color) <= 4;
}

/// Real pixels from each of SDL's renderers, in a frame of 200 x 200.
class GraphicsTest : public TestWithParam<const char*> {
 protected:
  GraphicsTest() {
    director().setDesignSize(kFrame);
    files().setSearchPaths({DORNQUILL_CONTENT_DIR});
    // 100 x 100: a transparent margin of 20, then red and green above blue and white.
    paint("corners.png", 100, [](int x, int y) {
      if (std::min(x, y) < 20 || std::max(x, y) >= 80) return kClear;
      // The index is twice the row plus the column: (60, 30) gives 0 * 2 + 1, green, and (30, 60)
      // gives 1 * 2 + 0, blue.
      return std::array{kRed, kGreen, kBlue, kWhite}.at(y / 50 * 2 + x / 50);
    });
  }

  /// Writes a square picture. `colorAt` counts from the top left.
  void paint(const std::string& name, int side, const std::function<Color(int, int)>& colorAt) {
    Pixels picture{side, side, {}};
    for (int i = 0; i < side * side; ++i) picture.colors.push_back(colorAt(i % side, i / side));
    picture.save(folder.path() + "/" + name);
  }

  Pixels shoot(const DrawList& frame) {
    sdlGraphics.savePicture(frame, kFrame, shotPath);
    return Pixels::load(shotPath);
  }

  Pixels shoot(Node& node) {
    // At the centre, (100, 100), a picture of 100 x 100 covers 50 to 150 both ways, and
    // corners.png shows from 70 to 130.
    node.setPosition(kFrame.centre());
    EXPECT_TRUE(director().savePicture(node, shotPath));
    return Pixels::load(shotPath);
  }

  static Quad whole(std::string_view picture, const Affine& toWindow) {
    // The raw pointer stays good only while textures() holds the picture, so the quad must be
    // drawn before removeAll().
    Texture* texture = textures().get(picture).get();
    return {texture, {0, 0, texture->size().width, texture->size().height}, toWindow, kWhite};
  }
  static Quad filled(Color color) { return {nullptr, {0, 0, kFrame.width, kFrame.height}, {}, color}; }

  /// The box round what a label in the middle of the frame has drawn.
  Rect inkOf(const std::string& text, const TextStyle& style) {
    Label label(text, style);
    const Pixels shot = shoot(label);
    // Without any ink these starting values remain, and the height is 0 - 200 = -200. That is why
    // the tests read a negative height as nothing drawn.
    Vec2 low{kFrame.width, kFrame.height};
    Vec2 high;
    for (int i = 0; i < shot.width * shot.height; ++i) {
      const auto [y, x] = std::div(i, shot.width);
      if (shot.at(x, y).r < 128) continue;
      const Vec2 ink{static_cast<float>(x), static_cast<float>(y)};
      low = {std::min(low.x, ink.x), std::min(low.y, ink.y)};
      high = {std::max(high.x, ink.x), std::max(high.y, ink.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  // Comes before sdlGraphics because members are built in order, and the variable has to be set
  // when the renderer is chosen.
  ScopedVariable renderer{"SDL_RENDER_DRIVER", GetParam()};
  testing_support::TempFolder folder;
  std::string shotPath = folder.path() + "/shot.png";
  LogCapture log;
  SdlGraphics sdlGraphics;
  RecordingAudio audioDevice{[](auto, auto) {}};
  RecordingHost javaSide{[](auto, auto) {}};
  Store memoryStore;
  Engine running{{sdlGraphics, audioDevice, memoryStore, javaSide, folder.path(), folder.path()}};
};

INSTANTIATE_TEST_SUITE_P(Renderers, GraphicsTest, Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

TEST_P(GraphicsTest, SpritesFlipAndTurn) {
  const auto corners = [this](Node& node) {
    const Pixels shot = shoot(node);
    EXPECT_EQ(shot.at(68, 100), kBlack);
    // Top left, top right, bottom left, bottom right. A turn by 90 is clockwise: the blue from the
    // bottom left comes to the top left.
    return std::array{shot.at(73, 127), shot.at(127, 127), shot.at(73, 73), shot.at(127, 73)};
  };
  Sprite sprite("corners.png");
  EXPECT_THAT(corners(sprite), ElementsAre(kRed, kGreen, kBlue, kWhite));
  sprite.setRotation(90);
  EXPECT_THAT(corners(sprite), ElementsAre(kBlue, kRed, kWhite, kGreen));
  sprite.setRotation(0);
  sprite.setFlippedX(true);
  EXPECT_THAT(corners(sprite), ElementsAre(kGreen, kRed, kWhite, kBlue));
}

TEST_P(GraphicsTest, ALargePictureThatOverflowsALargeViewIsDrawnWhole) {
  constexpr int kSide = 1200;
  paint("large.png", kSide, [](int /*x*/, int y) { return y < kSide / 2 ? kRed : kBlue; });
  // 1200 rows become 220 units from y = -10 to 210, so 10 units hang over at the top and at the
  // bottom, and the seam between the colours stays in the middle at 100.
  const Affine stretched = Affine::placing({0, -10}, 0, {200.0f / kSide, 220.0f / kSide});
  sdlGraphics.savePicture({kFrame, {whole("large.png", stretched)}, {}}, {kSide, kSide}, shotPath);

  const std::vector<Color> shot = Pixels::load(shotPath).colors;
  // 597 of the 600 rows in each half. The 6 rows round the seam are left out, as filtering may mix
  // the colours there.
  constexpr int kNearlyHalf = (kSide / 2 - 3) * kSide;
  EXPECT_EQ(std::count(shot.begin(), shot.begin() + kNearlyHalf, kRed), kNearlyHalf);
  EXPECT_EQ(std::count(shot.end() - kNearlyHalf, shot.end(), kBlue), kNearlyHalf);
}

TEST_P(GraphicsTest, QuadsShearAndAreCutAtTheWindowsEdge) {
  // The second axis (1, 1) moves a point right by its height: (25, 25) in the picture lands on
  // (50, 25), and (75, 75) on (150, 75). The window's (50, 75) would need x = -25, which is
  // outside the picture.
  const Pixels sheared = shoot({kFrame, {whole("corners.png", {{1, 0}, {1, 1}, {}})}, {}});
  EXPECT_EQ(sheared.at(50, 25), kBlue);
  EXPECT_EQ(sheared.at(150, 75), kGreen);
  EXPECT_EQ(sheared.at(50, 75), kBlack);

  // Twenty times the size, from (-940, -860): the picture's middle lands on (60, 140), and the
  // four places lie round it.
  const Pixels huge = shoot({kFrame, {whole("corners.png", {{20, 0}, {0, 20}, {-940, -860}})}, {}});
  EXPECT_THAT((std::array{huge.at(45, 155), huge.at(75, 155), huge.at(45, 125), huge.at(199, 0)}),
              ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_P(GraphicsTest, ABarShowsItsPartUnstretched) {
  ProgressBar bar("corners.png", Reveal::FromTop);
  bar.setPercentage(60);
  const Pixels shot = shoot(bar);
  // The bar covers 50 to 150, and its upper 60 units end at 90. Red at 103 and blue at 93 show
  // that the seam is still at 100; 87 is below the cut.
  EXPECT_EQ(shot.at(80, 103), kRed);
  EXPECT_EQ(shot.at(80, 93), kBlue);
  EXPECT_EQ(shot.at(80, 87), kBlack);
}

TEST_P(GraphicsTest, ACrossFadeMixesTwoWholePictures) {
  // The green lies under the blue of the same scene, so none of it may show.
  const Pixels shot = shoot({kFrame, {filled(kRed), filled(kGreen), filled(kBlue)}, {{1, 0.25f}}});
  // The fade makes the quads from index 1 on a second scene at a quarter strength: 255 * 0.75 is
  // 191 of red, and 255 * 0.25 is 64 of blue.
  EXPECT_THAT(shot.at(100, 100), LooksLike(Color{191, 0, 64}));
  EXPECT_THAT(shoot({kFrame, {filled(kRed), filled({0, 0, 0, 128})}, {}}).at(0, 0), LooksLike(Color{127, 0, 0}));
}

TEST_P(GraphicsTest, FilteringLeavesNoDarkFringeAndSkipsNoLine) {
  paint("disc.png", 40, [](int x, int y) { return std::hypot(x - 20, y - 20) < 15 ? kWhite : kClear; });
  // The disc's clear pixels are black underneath. Mixed in by filtering, enlarged or shrunk, they
  // would leave grey edges on the white.
  const Pixels discs = shoot({kFrame,
                              {filled(kWhite), whole("disc.png", Affine::placing({}, 0, {3.3f, 3.3f})),
                               whole("disc.png", Affine::placing({150, 150}, 30, {0.4f, 0.4f}))},
                              {}});
  EXPECT_THAT(discs.colors, Each(LooksLike(kWhite)));

  paint("stripes.png", 120, [](int x, int /*y*/) { return x % 2 == 0 ? kWhite : kBlack; });
  const Pixels stripes = shoot({kFrame, {whole("stripes.png", Affine::placing({}, 0, {1 / 3.0f, 1 / 3.0f}))}, {}});
  // At a third of the size, one pixel covers three stripes. Picking a single stripe would give 0
  // or 255; averaging comes near 127.
  EXPECT_THAT(stripes.at(20, 20), LooksLike(Color{127, 127, 127}));
}

TEST_P(GraphicsTest, LabelsWrapAlignAndShrink) {
  TextStyle style{.fontSize = 30, .box = {160, 160}};
  const Rect left = inkOf("Hi", style);
  EXPECT_NEAR(left.x, 20, 5);
  EXPECT_NEAR(left.top(), 170, 8);
  EXPECT_GT(inkOf("Hi there, dear doctor", style).height, 2 * left.height);

  style.align = TextAlign::Centre;
  EXPECT_NEAR(inkOf("Hi", style).centre().x, 100, 3);

  // Only the last line holds any ink, and it lies below the box unless the text shrinks.
  const std::string tall = " \n \n \n \n \n \n \nHi";
  EXPECT_LT(inkOf(tall, style).height, 0);
  style.shrinkToFit = true;
  EXPECT_THAT(inkOf(tall, style).height, AllOf(Gt(5), Lt(left.height)));
  // Text that already fits keeps its size, even with shrinking turned on.
  EXPECT_EQ(inkOf("Hi", style).height, left.height);
  EXPECT_LT(inkOf("Liposuctionmachine", style).height, 30) << "a word is not broken";
  EXPECT_LT(inkOf("", style).height, 0);
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_P(GraphicsTest, OnlyWhatShowsOfAPictureIsHeld) {
  paint("dot.png", 500, [](int x, int y) { return x == 400 && y == 400 ? kRed : kClear; });
  paint("empty.png", 500, [](int, int) { return kClear; });
  // The dot, 400 rows from the top of 500, is 99 from the bottom, and the shift by -300 takes its
  // x from 400 to 100.
  const Pixels shot = shoot({kFrame, {whole("dot.png", {.origin = {-300, 0}}), whole("empty.png", {})}, {}});
  EXPECT_EQ(shot.at(100, 99), kRed);
  // The whole picture has 250000 pixels, so this bound holds only if the clear surroundings are
  // left out.
  EXPECT_THAT(sdlGraphics.pictureBytes(), AllOf(Gt(0), Lt(200)));

  textures().get("corners.png");  // dropped while it may be being decoded
  textures().removeAll();
  EXPECT_EQ(sdlGraphics.pictureBytes(), 0);
}

TEST_P(GraphicsTest, ADamagedPictureOrFontWarnsOnceAndDrawsNothing) {
  folder.writeBlankPicture("damaged.png", 50, 50);
  Sprite sprite("damaged.png");
  shoot(sprite);
  EXPECT_THAT(shoot(sprite).colors, Each(kBlack));

  // Without the content folder in the search paths, the damaged font in the temporary folder is
  // the one that is found.
  files().setSearchPaths({});
  folder.write("Font.ttf", "no font");
  EXPECT_LT(inkOf("Hi", {}).height, 0);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("damaged.png"), HasSubstr("Font.ttf")));
}

TEST_P(GraphicsTest, APictureThatCannotBeSavedIsAFailure) {
  const Sprite sprite("corners.png");
  EXPECT_FALSE(director().savePicture(sprite, folder.path() + "/absent/shot.png"));
  EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("absent/shot.png"), HasSubstr("No such file"))));
}

}  // namespace
}  // namespace engine
