/*
 * Reads the fuzzer's input as a skeleton, against one sound atlas that is parsed once, and plays
 * its animations.
 */
#include "engine/skeleton/SkeletonReader.h"
#include "tests/fuzz/FuzzStage.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  return fuzzing::tryInput(bytes, size, [](std::string_view text, fuzzing::Stage& stage) {
    static const Atlas atlas = readAtlas(fuzzing::Stage::content.atlas);
    stage.play(readSkeleton(text, atlas, 1));
  });
}
