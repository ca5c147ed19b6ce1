/*
 * Shares loaded figures between the nodes that show them. The figures sit in a table in memory,
 * while the store holds a flag and a table index for each atlas file, along with two running
 * counters. GetSkeletonData tries find(), then load(), and hands a fresh figure to record().
 * Because store and table can disagree, find() trusts an index only if the entry there bears the
 * same name.
 */
#include "engine_additions/SkeletonDataCache.h"

#include <algorithm>
#include <cassert>

#include "engine/Services.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

constexpr const char* kNextEntryKey = "SpineIndex";
constexpr const char* kNextRecordKey = "SpineResetData";
// Entry 0 of the table is never used.
constexpr int kFirstEntry = 1;
// Records are stored under their bare number, "1000" and up, each holding an atlas file's name, so
// that Reset can list them.
constexpr int kFirstRecord = 1000;

// Set while a cache object exists; the static functions work through it.
SkeletonDataCache* instance = nullptr;

std::string flagKey(const std::string& atlasFile) {
  return "SpineDataFlag_" + atlasFile;
}

std::string entryKey(const std::string& atlasFile) {
  return "SpineDataIndexNumber_" + atlasFile;
}

/// A stored counter, which starts over if it does not lie from `first` up to `end`.
int counter(const char* key, int first, int end) {
  const int stored = store().get<int>(key);
  // Since `end` itself is out of range, a counter that has stepped past the last number wraps
  // round to `first`.
  return stored >= first && stored < end ? stored : first;
}

// The atlas goes first, as the skeleton's pictures need its regions. The result is null if either
// of the two yields nothing.
SkeletonDataPtr load(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
  Atlas atlas;
  files().load(atlasFile, [&](const std::string& path) { atlas = readAtlas(readFile(path)); });
  if (!atlas.page) {
    logInfo("Error reading atlas file.");
    return nullptr;
  }
  SkeletonDataPtr data;
  files().load(skeletonFile, [&](const std::string& path) { data = readSkeleton(readFile(path), atlas, scale); });
  if (!data) logInfo("Error reading skeleton data file.");
  return data;
}

}  // namespace

SkeletonDataCache::SkeletonDataCache() {
  assert(!instance);
  instance = this;
}

SkeletonDataCache::~SkeletonDataCache() {
  instance = nullptr;
}

SkeletonDataPtr SkeletonDataCache::GetSkeletonData(const std::string& skeletonFile, const std::string& atlasFile,
                                                   float scale) {
  assert(instance);
  if (SkeletonDataPtr recorded = instance->find(atlasFile)) {
    logInfo("%s Created From Cache Animations ", atlasFile.c_str());
    return recorded;
  }
  SkeletonDataPtr data = load(skeletonFile, atlasFile, scale);
  // A failed load is not recorded, so the next call tries again.
  if (data) instance->record(atlasFile, data);
  return data;
}

void SkeletonDataCache::Reset() {
  // The limit keeps the loop within the numbers that record() hands out, whatever the store holds.
  const int end = std::min(store().get<int>(kNextRecordKey), kFirstRecord + kTableSize);
  for (int number = kFirstRecord; number < end; ++number) {
    const auto atlasFile = store().get<std::string>(std::to_string(number));
    // Clearing the flag is enough to make find() miss. The table keeps its data until new entries
    // replace it.
    if (!atlasFile.empty()) store().set(flagKey(atlasFile), false);
  }
  store().set(kNextEntryKey, kFirstEntry);
  store().set("IsAppOpenFirsTime_Spine", false);
  store().set(kNextRecordKey, kFirstRecord);
}

SkeletonDataPtr SkeletonDataCache::find(const std::string& atlasFile) const {
  const int index = store().get<int>(entryKey(atlasFile));
  if (!store().get<bool>(flagKey(atlasFile)) || index < kFirstEntry || index >= kTableSize) return nullptr;
  const Entry& entry = mydata[static_cast<std::size_t>(index)];
  // Once the table has wrapped, an old index may point to another atlas's entry: if A had entry 1
  // and B took it over, A's index is still 1, but the name differs and A is a miss.
  return entry.atlasFile == atlasFile ? entry.data : nullptr;
}

void SkeletonDataCache::record(const std::string& atlasFile, SkeletonDataPtr data) {
  store().set(flagKey(atlasFile), true);

  // Whatever this pushes out of the table lives on in the figures that use it, and is a miss the next time.
  const int index = counter(kNextEntryKey, kFirstEntry, kTableSize);
  mydata[static_cast<std::size_t>(index)] = {atlasFile, std::move(data)};
  store().set(entryKey(atlasFile), index);
  // May store kTableSize itself, which counter() turns back into the first entry next time.
  store().set(kNextEntryKey, index + 1);

  // A second ring, independent of the table's, that notes the name for Reset.
  const int number = counter(kNextRecordKey, kFirstRecord, kFirstRecord + kTableSize);
  store().set(std::to_string(number), atlasFile);
  store().set(kNextRecordKey, number + 1);
}

std::unique_ptr<SkeletonAnimation> createSkeleton(const std::string& skeletonFile, const std::string& atlasFile,
                                                  float scale) {
  // If loading failed the data is null, and the node is still created but draws nothing.
  return std::make_unique<SkeletonAnimation>(SkeletonDataCache::GetSkeletonData(skeletonFile, atlasFile, scale));
}

}  // namespace engine
