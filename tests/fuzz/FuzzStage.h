#pragma once

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Store.h"
#include "engine/recording/Recorders.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/Scratch.h"

namespace fuzzing {

/// Ends the run with a finding unless the promise holds.
inline void require(bool promise) {
  if (!promise) std::abort();
}

/// A sound figure, and a picture for each name that the seeds use.
struct Content {
  Content() {
    for (const char* name : {"page.png", "particle-star.png", "particle-star-gold.png", "particle-bubble.png"}) {
      folder.writeBlankPicture(name, 40, 50);
    }
    folder.write("puppet.atlas", atlas);
    folder.write("puppet.json", skeleton);
  }

  testing_support::TempFolder folder;
  std::string atlas = engine::readFile(DORNQUILL_SEEDS "/atlas/puppet.atlas");
  std::string skeleton = engine::readFile(DORNQUILL_SEEDS "/skeleton/puppet.json");
};

/// A new engine for each input, so that a finding can be reproduced from that input alone.
class Stage {
 public:
  static inline const Content content;

  /// Runs a node for some seconds, in long frames, and checks that it can be drawn.
  void play(std::unique_ptr<engine::Node> node) {
    auto scene = engine::Scene::create();
    scene->addChild(std::move(node))->setPosition({384, 512});
    running_.director.setDesignSize({768, 1024});
    running_.director.replaceScene(std::move(scene));
    for (const double seconds : {0.0, 1.0 / 60, 1.0 / 60, 0.1, 0.25, 0.25, 0.5, 1.0, 1.0}) {
      running_.director.setFrameInterval(seconds);
      running_.runFrame();
      for (const engine::Quad& quad : running_.director.draw().quads) check(quad);
    }
  }

  /// Plays a figure's animations one after another, and side by side.
  void play(const engine::SkeletonDataPtr& data) {
    auto figure = std::make_unique<engine::SkeletonAnimation>(data);
    int track = 0;
    for (const auto& [name, animation] : data->animations) {
      figure->addAnimation(0, name, false);
      figure->setAnimation(++track, name, true);
    }
    play(std::move(figure));
  }

 private:
  static void check(const engine::Quad& quad) {
    const engine::Rect box = quad.windowBox();
    const engine::Size size = quad.texture->size();
    const engine::Rect picture{0, 0, size.width, size.height};
    require(std::isfinite(box.right()) && std::isfinite(box.top()));
    require(picture.contains({quad.part.x, quad.part.y}) && picture.contains({quad.part.right(), quad.part.top()}));
  }

  testing_support::LogCapture log_;
  engine::BlindGraphics graphics_;
  engine::RecordingAudio audio_{nullptr};
  engine::RecordingHost host_{nullptr};
  engine::Store store_;
  engine::Engine running_{{graphics_, audio_, store_, host_, content.folder.path(), content.folder.path()}};
};

/// Hands libFuzzer's input to `test`. The one way in which that may fail is a FileError.
inline int tryInput(const char* bytes, std::size_t size, void (*test)(std::string_view text, Stage& stage)) {
  Stage stage;
  try {
    test({bytes, size}, stage);
  } catch (const engine::FileError& error) {
    require(*error.what() != '\0');
  }
  return 0;
}

}  // namespace fuzzing
