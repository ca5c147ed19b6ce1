#pragma once

#include <memory>

#include "common/SceneId.h"
#include "engine/stage/Scene.h"

namespace dornquill {

/// A new scene whose only child is a new layer of the named class.
std::unique_ptr<engine::Scene> createScene(SceneId id);

}  // namespace dornquill
