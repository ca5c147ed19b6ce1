#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Store.h"
#include "engine/recording/Recorders.h"
#include "tests/support/Scratch.h"

namespace testing_support {

/// A running engine with an empty scene of 768 x 1024, whose content is an empty folder.
class StageTest : public testing::Test {
 protected:
  StageTest() {
    running.director.setDesignSize({768, 1024});
    auto scene = engine::Scene::create();
    stage = scene.get();
    running.director.replaceScene(std::move(scene));
    running.runFrame();
  }

  void runFrames(long count) {
    for (long frame = 0; frame < count; ++frame) running.runFrame();
  }
  void wait(double seconds) { runFrames(std::lround(seconds * 60)); }

  TempFolder content;
  LogCapture log;
  std::vector<std::string> events;  ///< what the audio device and the host were asked, as "kind subject"
  engine::Recorder recorder = [this](std::string_view kind, std::string_view subject) {
    events.push_back(std::string(kind) + " " + std::string(subject));
  };
  engine::BlindGraphics blindGraphics;
  engine::RecordingAudio audioDevice{recorder};
  engine::RecordingHost javaSide{recorder};
  engine::Store memoryStore;
  engine::Engine running{{blindGraphics, audioDevice, memoryStore, javaSide, content.path(), content.path()}};
  engine::Scene* stage = nullptr;
};

}  // namespace testing_support
