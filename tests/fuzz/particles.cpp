/*
 * Reads the fuzzer's input as a particle recipe and plays the resulting system on a fresh stage.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/fuzz/FuzzStage.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  return fuzzing::tryInput(bytes, size, [](std::string_view text, fuzzing::Stage& stage) {
    stage.play(std::make_unique<ParticleSystem>(readParticleRecipe(text)));
  });
}
