/*
 * Provides a tiny two-bone figure as text and a fixture that puts it where the engine finds its
 * content. The constructor writes the page, the atlas and the skeleton and then resets the cache,
 * so that data from an earlier test is not handed out.
 */
#pragma once

#include "engine_additions/SkeletonDataCache.h"
#include "tests/engine/EngineTest.h"

namespace engine {

inline const std::string kPuppetAtlas =
    R"({"page": "page.png", "regions": {"open": [0, 0, 10, 20], "shut": [10, 0, 30, 20]}})";

/// One slot on a hand, which at rest is at (100, 200).
inline const std::string kPuppet = R"({
  "bones": [{"name": "arm", "y": 200}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "fist", "bone": "hand", "picture": "open", "pictures": {"open": {}, "shut": {"y": 5}}}],
  "animations": {
    "right": {"duration": 1, "bones": {"hand": {"move": [[0, 0, 0, "linear"], [1, 60, 0]]}}},
    "up": {"duration": 2, "bones": {"hand": {"move": [[0, 0, 0, "linear"], [2, 0, 120]]}}},
    "swing": {"duration": 1, "bones": {"arm": {"rotate": [[0, 90]], "scale": [[0, 0.5, 1]]}}},
    "eases": {"duration": 6, "bones": {"hand": {"move":
      [[1, 10, 0], [2, 110, 0, "in"], [3, 10, 0, "out"], [4, 110, 0, "step"], [5, 10, 0]]}}},
    "grab": {"duration": 3, "slots": {"fist": {
      "picture": [[0, "open"], [1, "shut"], [2, null]], "color": [[0, "ff0000ff", "linear"], [2, "0100c8ff"]]}}}
  }
})";

/// A stage whose content holds a small figure.
class PuppetTest : public EngineTest {
 protected:
  PuppetTest() {
    // The page must hold both regions: shut starts at x 10 and is 30 wide, which just reaches 40.
    content.writeBlankPicture("page.png", 40, 50);
    content.write("puppet.atlas", kPuppetAtlas);
    content.write("puppet.json", kPuppet);
    SkeletonDataCache::Reset();
  }

  // Built before the constructor's body runs, so the cache exists when Reset is called.
  SkeletonDataCache cache;
};

}  // namespace engine
