#include "engine/nodes/Label.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, TheCacheSharesPicturesAndASpriteOutlastsIt) {
  stage->addChild(sprite("shown"));
  const std::weak_ptr<Texture> shown = textures().get("shown");
  EXPECT_EQ(quads().at(0).texture, shown.lock().get());
  content.writeBlankPicture("idle", 1, 1);
  const std::weak_ptr<Texture> idle = textures().get("idle");
  EXPECT_FALSE(idle.expired());

  textures().removeUnused();
  EXPECT_TRUE(idle.expired());
  EXPECT_EQ(textures().get("shown"), shown.lock());

  textures().removeAll();
  EXPECT_NE(textures().get("shown"), shown.lock());
  EXPECT_THAT(drawn(), ElementsAre("shown"));
}

TEST_F(FilesTest, AKeptPictureOutlivesWhatHeldItAndAskingWhetherAFileIsThereWarnsOfNothing) {
  content.writeBlankPicture("kept.png", 1, 1);
  textures().keep("kept.png");
  const std::weak_ptr<Texture> kept = textures().get("kept.png");
  textures().removeUnused();
  EXPECT_EQ(textures().get("kept.png"), kept.lock());
  EXPECT_THAT(textures().names(), ElementsAre("kept.png"));
  textures().removeAll();
  EXPECT_TRUE(kept.expired());

  EXPECT_TRUE(files().has("kept.png"));
  EXPECT_FALSE(files().has("missing.png"));
  EXPECT_FALSE(files().has("../kept.png"));
  EXPECT_THAT(log.warnings, IsEmpty());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(FilesTest, AMissingOrDamagedFileIsWarnedAboutOnceAndTheGameGoesOn) {
  content.write("damaged.png", "not a picture");
  for (int round = 0; round < 2; ++round) {
    stage->addChild(Sprite::create("missing.png"));
    stage->addChild(Sprite::create("damaged.png"));
    stage->addChild(Label::create("Hello", {}));
    audio().playEffect("effect.mp3");
    audio().playMusic("tune.mp3");
    textures().removeAll();
  }
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("missing.png\": no such file"), HasSubstr("damaged.png\": not a PNG"),
                                        HasSubstr("Font.ttf"), HasSubstr("effect.mp3"), HasSubstr("tune.mp3")));
  EXPECT_THAT(drawn(), IsEmpty());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(FilesTest, SearchPathsComeBeforeTheResourceRootAndNoNameLeadsOutside) {
  const testing_support::TempFolder mounted;
  mounted.writeBlankPicture("both", 1, 1);
  content.writeBlankPicture("both", 2, 2);
  content.writeBlankPicture("root", 3, 3);
  files().setSearchPaths({mounted.path()});
  EXPECT_EQ(Sprite("both").size().width, 1);
  EXPECT_EQ(Sprite("root").size().width, 3);
  EXPECT_EQ(textures().get(content.path() + "/root"), nullptr);
}

TEST_F(FilesTest, APictureThatCannotBeSavedIsReportedAsSuch) {
  EXPECT_FALSE(director().savePicture(*stage, "shot.png"));
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("shot.png")));
}

}  // namespace
}  // namespace engine
