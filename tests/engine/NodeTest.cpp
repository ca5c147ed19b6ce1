#include "engine/nodes/Sprite.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using NodeTest = testing_support::StageTest;

TEST_F(NodeTest, ASpriteHasItsPicturesSizeAndIsAPointWithoutOne) {
  content.writeBlankPicture("wide.png", 100, 40);
  Sprite* sprite = stage->addChild(Sprite::create());
  sprite->setPosition({200, 300});
  EXPECT_EQ(sprite->box(), (Rect{200, 300, 0, 0}));

  sprite->setPicture("wide.png");
  EXPECT_EQ(sprite->box(), (Rect{150, 280, 100, 40}));
}

}  // namespace
}  // namespace engine
