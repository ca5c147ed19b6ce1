#pragma once

// The engine's vocabulary, as scenes speak it.

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Dice.h"
#include "engine/core/Log.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

namespace dornquill {

using namespace engine;

}  // namespace dornquill
