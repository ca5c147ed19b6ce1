#include "engine/core/FileStore.h"
#include "engine_additions/SkeletonDataCache.h"
#include "tests/fuzz/FuzzStage.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  return fuzzing::tryInput(bytes, size, [](std::string_view text, fuzzing::Stage& /*stage*/) {
    for (const auto& [key, value] : parseStore(text)) store().set(key, value);

    // The cache takes indices and counts from the store, and must get by whatever they are.
    const SkeletonDataCache cache;
    fuzzing::require(SkeletonDataCache::GetSkeletonData("puppet.json", "puppet.atlas", 1) != nullptr);
    SkeletonDataCache::Reset();
  });
}
