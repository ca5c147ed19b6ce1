#pragma once

#include "engine/core/Application.h"
#include "engine/core/Host.h"

/// What the start-up hook made when Java loaded the library, for the code that gives the engine its surface.
namespace dornquill::android {

engine::Application& application();
engine::Host& javaSide();

}  // namespace dornquill::android
