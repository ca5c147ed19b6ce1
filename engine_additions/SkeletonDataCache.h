#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

/// Makes each figure load once. One cache exists at a time, and the static functions lead to it.
/// It holds textures, so it must go before the graphics do.
///
/// The table lives here and its index in the store, where anything may have happened to it. So an entry counts only if
/// it really holds the atlas that is asked for.
class SkeletonDataCache {
 public:
  SkeletonDataCache();
  SkeletonDataCache(const SkeletonDataCache&) = delete;
  SkeletonDataCache& operator=(const SkeletonDataCache&) = delete;
  ~SkeletonDataCache();

  /// The data recorded for the atlas, whatever the other arguments; or else freshly loaded. Null if loading fails.
  static SkeletonDataPtr GetSkeletonData(const std::string& skeletonFile, const std::string& atlasFile, float scale);
  /// Clears the index that an earlier run left in the store.
  static void Reset();

 private:
  struct Entry {
    std::string atlasFile;
    SkeletonDataPtr data;
  };

  static constexpr int kTableSize = 200;

  SkeletonDataPtr find(const std::string& atlasFile) const;
  void record(const std::string& atlasFile, SkeletonDataPtr data);

  std::array<Entry, kTableSize> mydata;  ///< entry 0 is never used
};

/// A figure on cached data. Never null: after a warning, one whose files cannot be loaded shows nothing.
std::unique_ptr<SkeletonAnimation> createSkeleton(const std::string& skeletonFile, const std::string& atlasFile,
                                                  float scale = 1);

}  // namespace engine
