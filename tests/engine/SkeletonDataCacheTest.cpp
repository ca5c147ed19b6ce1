/*
 * Checks how loaded skeletons are shared through a cache whose bookkeeping lives in the engine's
 * store. A load sets a flag and an index for the atlas name and moves two counters on, and a later
 * request with that name is answered from them. Several tests write to the store by hand, to show
 * that odd values there lead to a fresh load and not to wrong data.
 */
#include <climits>

#include "tests/engine/PuppetTest.h"

namespace engine {
namespace {

class SkeletonDataCacheTest : public PuppetTest {
 protected:
  SkeletonDataCacheTest() { content.write("other.atlas", kPuppetAtlas); }

  static SkeletonDataPtr get(const std::string& atlas = "puppet.atlas") {
    return SkeletonDataCache::GetSkeletonData("puppet.json", atlas, 1);
  }
};

TEST_F(SkeletonDataCacheTest, RecordsAnAtlasInTheStoreAndReadsNoFileTheSecondTime) {
  // Held weakly, so the later comparison shows that the cache itself keeps the data alive.
  const std::weak_ptr<const SkeletonData> first = get();
  EXPECT_TRUE(store().get<bool>("SpineDataFlag_puppet.atlas"));
  EXPECT_EQ(store().get<int>("SpineDataIndexNumber_puppet.atlas"), 1);
  EXPECT_EQ(store().get<int>("SpineIndex"), 2);
  EXPECT_EQ(store().get<std::string>("1000"), "puppet.atlas");
  EXPECT_EQ(store().get<int>("SpineResetData"), 1001);

  EXPECT_NE(get("other.atlas"), first.lock());
  content.write("puppet.atlas", "");
  // A hit goes by the atlas name alone: neither the absent skeleton file nor the scale of 3
  // matters.
  EXPECT_EQ(SkeletonDataCache::GetSkeletonData("absent.json", "puppet.atlas", 3), first.lock());
  EXPECT_THAT(log.infos, ElementsAre("puppet.atlas Created From Cache Animations "));
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(SkeletonDataCacheTest, AResetMakesEveryAtlasLoadAgain) {
  // Kept alive so that the reloaded data cannot land at the same address and look equal.
  const SkeletonDataPtr first = get();
  get("other.atlas");
  SkeletonDataCache::Reset();
  EXPECT_FALSE(store().get<bool>("SpineDataFlag_other.atlas"));
  EXPECT_EQ(store().get<int>("SpineIndex"), 1);
  EXPECT_EQ(store().get<int>("SpineResetData"), 1000);
  EXPECT_NE(get(), first);
}

TEST_F(SkeletonDataCacheTest, TheScaleIsAppliedWhenLoading) {
  stage->addChild(createSkeleton("puppet.json", "puppet.atlas", 2));
  // Scale 2 puts the hand at (200, 400) and makes the picture 20 by 40, so its corner is at (190,
  // 380).
  EXPECT_EQ(quads().at(0).windowBox(), (Rect{190, 380, 20, 40}));
}

TEST_F(SkeletonDataCacheTest, AFailedLoadWarnsOnceAndIsNotRecorded) {
  content.write("pageless.atlas", replaced(kPuppetAtlas, "page.png", "absent.png"));
  content.write("puppet.json", "{");
  for (int round = 0; round < 2; ++round) {
    for (const char* atlas : {"absent.atlas", "pageless.atlas", "puppet.atlas"}) EXPECT_EQ(get(atlas), nullptr);
  }
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("absent.atlas"), HasSubstr("absent.png"), HasSubstr("puppet.json")));
  EXPECT_THAT(log.infos, testing::IsSupersetOf({"Error reading atlas file.", "Error reading skeleton data file."}));
  EXPECT_EQ(store().get<int>("SpineIndex"), 1);
}

TEST_F(SkeletonDataCacheTest, AFlagWithoutMatchingDataIsAMiss) {
  const SkeletonDataPtr other = get("other.atlas");
  // Index 1 belongs to other.atlas and the rest match no entry. A round's load records a good
  // index again, so it is overwritten every time.
  for (const int index : {1, 0, 150, 200, -1, INT_MAX, INT_MIN}) {
    store().set("SpineDataFlag_puppet.atlas", true);
    store().set("SpineDataIndexNumber_puppet.atlas", index);
    EXPECT_THAT(get(), testing::AllOf(testing::NotNull(), testing::Ne(other))) << index;
  }
  EXPECT_THAT(log.infos, IsEmpty());
}

TEST_F(SkeletonDataCacheTest, AnEntryThatAnotherCopyOfTheGameHandsOutTwiceIsNotMistaken) {
  get();
  // Winding the counter back gives other.atlas index 1 too, which puppet.atlas still names as its
  // own.
  store().set("SpineIndex", 1);
  const SkeletonDataPtr other = get("other.atlas");
  EXPECT_NE(get(), other);
}

TEST_F(SkeletonDataCacheTest, WildCountersNeitherCrashNorHang) {
  for (const int wild : {0, 200, -1, INT_MAX, INT_MIN}) {
    store().set("SpineResetData", wild);
    SkeletonDataCache::Reset();
    // Makes the first get load, whatever Reset did with the wild counter.
    store().set("SpineDataFlag_puppet.atlas", false);
    store().set("SpineIndex", wild);
    store().set("SpineResetData", wild);
    const SkeletonDataPtr data = get();
    EXPECT_NE(data, nullptr);
    EXPECT_EQ(get(), data) << wild;
  }
}

}  // namespace
}  // namespace engine
