/*
 * Checks where nodes lie and in what order they are drawn, by building small trees on the stage
 * and reading back boxes, transforms and quads. Heights grow upwards and positive rotation is
 * clockwise. The expected numbers rest on the sprites that sprite() makes: 100 by 40, centred on
 * (200, 300) in the parent, so that their lower left corner is at (150, 280).
 */
#include "engine/nodes/Layer.h"
#include "engine/nodes/ProgressBar.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using NodeTest = EngineTest;

TEST_F(NodeTest, ASpriteHasItsPicturesSizeAndIsAPointWithoutOne) {
  content.writeBlankPicture("wide.png", 100, 40);
  Sprite* node = stage->addChild(Sprite::create());
  node->setPosition({200, 300});
  EXPECT_EQ(node->box(), (Rect{200, 300, 0, 0}));

  node->setPicture("wide.png");
  // The position is the picture's centre: 200 - 50 = 150 and 300 - 20 = 280.
  EXPECT_EQ(node->box(), (Rect{150, 280, 100, 40}));
}

TEST_F(NodeTest, ChildrenArePlacedFromTheBottomLeftCornerAndTurnClockwise) {
  Sprite* parent = stage->addChild(sprite("a"));
  const Node* child = parent->addChild(std::make_unique<Node>());
  EXPECT_THAT(child->toWindow().origin, IsAt(150, 280));

  // A full turn and a quarter; the angle is kept as given. The corner lies (-50, -20) from the
  // centre, a quarter turn clockwise makes that (-20, 50), and so the corner comes to (180, 350).
  parent->setRotation(450);
  EXPECT_EQ(parent->rotation(), 450);
  EXPECT_THAT(child->toWindow().origin, IsAt(180, 350));
  EXPECT_THAT(child->fromWindow({180, 340}), IsAt(10, 0));
}

TEST_F(NodeTest, ABoxSurroundsTheTransformedPictureEvenIfHiddenAndHoldsItsEdges) {
  Sprite* node = stage->addChild(sprite("a"));
  node->hide();
  // Twice the width, mirrored: the box runs from 100 to 300 across and from 280 to 320 upwards.
  node->setScale({-2, 1});
  EXPECT_TRUE(node->contains({100, 280}));
  EXPECT_TRUE(node->contains({300, 320}));
  EXPECT_FALSE(node->contains({300.1f, 320}));
  EXPECT_TRUE(node->meets(Rect{300, 320, 5, 5}));
  EXPECT_FALSE(node->meets(Rect{300, 320.1f, 5, 5}));

  node->setRotation(30);
  // The width is 200 cos 30° + 40 sin 30° = 173.2 + 20, and the height 200 sin 30° + 40 cos 30° =
  // 100 + 34.6.
  EXPECT_NEAR(node->box().width, 193.2, 0.1);
  EXPECT_NEAR(node->box().height, 134.6, 0.1);
  EXPECT_THAT(node->box().centre(), IsAt(200, 300));
}

TEST_F(NodeTest, VisibilityPassesToChildrenAndOpacityDoesNot) {
  Sprite* parent = stage->addChild(sprite("parent"));
  parent->addChild(sprite("child"));
  // At opacity 0 the parent gives no quad of its own, while its child is drawn fully opaque.
  parent->setOpacity(0);
  ASSERT_THAT(drawn(), ElementsAre("child"));
  EXPECT_EQ(quads()[0].color.a, kOpaque);

  parent->hide();
  EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(NodeTest, ALayerScalesAboutItsCentreAndIsPlacedByItsCorner) {
  Layer* layer = stage->addChild(Layer::create());
  EXPECT_EQ(layer->box(), (Rect{0, 0, 768, 1024}));

  layer->setScale({-1, 0.8f});
  layer->setPosition({10, 20});
  // Scaling by 0.8 about the centre's height of 512 takes -128 to 512 - 640 × 0.8 = 0, and the
  // position adds 20. Across, 0 is mirrored to 768, and 10 is added.
  EXPECT_THAT(layer->toWindow()(Vec2{0, -128}), IsAt(778, 20));
  EXPECT_THAT(layer->toWindow()(Vec2{768, 1152}), IsAt(10, 1044));
}

TEST_F(NodeTest, RotationInsideAnUnevenlyScaledLayerShears) {
  Layer* layer = stage->addChild(Layer::create());
  layer->setScaleY(0.5f);
  layer->addChild(sprite("a"))->setRotation(45);
  // The turn gives (70.71, -70.71), and the layer then halves the height. The two axes are no
  // longer at right angles.
  EXPECT_THAT(quads().at(0).toWindow.xAxis * 100, IsAt(70.71, -35.36));
  EXPECT_THAT(quads().at(0).toWindow.yAxis * 100, IsAt(70.71, 35.36));
}

TEST_F(NodeTest, AFlipMirrorsThePictureButNotTheChildren) {
  Sprite* parent = stage->addChild(sprite("parent"));
  parent->addChild(sprite("child"));
  parent->setFlippedX(true);
  parent->setFlippedY(true);
  // Both flips move the quad's origin to the opposite corner, (150 + 100, 280 + 40). The child
  // stays at twice (150, 280).
  EXPECT_THAT(quads().at(0).toWindow.origin, IsAt(250, 320));
  EXPECT_THAT(quads().at(1).toWindow.origin, IsAt(300, 560));
}

TEST_F(NodeTest, DrawsByGlobalZThenZThenArrival) {
  Sprite* parent = stage->addChild(sprite("parent"));
  parent->addChild(sprite("high"), 2);
  Sprite* first = parent->addChild(sprite("first"));
  parent->addChild(sprite("second"));
  Sprite* behind = parent->addChild(sprite("behind"), -1);
  // Setting the z that it already has must not count as a new arrival, so "first" stays before
  // "second".
  first->setZ(0);
  EXPECT_THAT(drawn(), ElementsAre("behind", "parent", "first", "second", "high"));

  // Leaving z 0 and coming back does count as arriving anew, so "first" now follows "second".
  first->setZ(1);
  first->setZ(0);
  behind->setGlobalZ(1);
  EXPECT_THAT(drawn(), ElementsAre("parent", "second", "first", "high", "behind"));
}

TEST_F(NodeTest, ABarShowsItsPercentageFromItsEdge) {
  content.writeBlankPicture("bar.png", 100, 40);
  // A quarter of 100 by 40 is 25 across or 10 upwards. From the top it starts at 30, as heights
  // grow upwards.
  const std::vector<std::pair<Reveal, Rect>> quarters{{Reveal::FromLeft, {0, 0, 25, 40}},
                                                      {Reveal::FromRight, {75, 0, 25, 40}},
                                                      {Reveal::FromTop, {0, 30, 100, 10}},
                                                      {Reveal::FromBottom, {0, 0, 100, 10}}};
  for (const auto& [reveal, part] : quarters) {
    ProgressBar* bar = stage->addChild(ProgressBar::create("bar.png", reveal));
    bar->setPosition({50, 20});
    bar->setPercentage(130);
    EXPECT_EQ(bar->percentage(), 100);
    bar->setPercentage(-5);
    EXPECT_EQ(bar->percentage(), 0);
    bar->setPercentage(25);
    // The bars of earlier rounds are still on the stage; the newest one is drawn last.
    EXPECT_EQ(quads().back().windowBox(), part);
  }
}

}  // namespace
}  // namespace engine
