#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// The root of everything that one screen shows.
class Scene final : public Node {
 public:
  static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
};

}  // namespace engine
