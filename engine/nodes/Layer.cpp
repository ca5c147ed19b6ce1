/*
 * Takes the window's size once, when the layer is built.
 */
#include "engine/nodes/Layer.h"

#include "engine/Services.h"
#include "engine/stage/Director.h"

namespace engine {

Layer::Layer() {
  setSize(director().windowSize());
  setAnchor({0.5f, 0.5f});
}

}  // namespace engine
