#pragma once

#include <gmock/gmock.h>

#include "tests/game/Play.h"

namespace dornquill {

/// The running game with an empty, unsqueezed scene for a widget to stand in.
class WidgetTest : public testing::Test {
 protected:
  WidgetTest() {
    std::unique_ptr<Scene> scene = Scene::create();
    stage = scene.get();
    director().replaceScene(std::move(scene));
    player.waitFrame();
    start = player.time();
  }

  /// Waits until the widget is `seconds` old.
  void waitTill(double seconds) { player.wait(start + seconds - player.time()); }

  Player player{SceneId::Level_Screen};
  Scene* stage = nullptr;
  double start = 0;
};

}  // namespace dornquill
