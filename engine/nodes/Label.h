#pragma once

#include <string>

#include "engine/graphics/Graphics.h"
#include "engine/nodes/Sprite.h"

namespace engine {

/// A sprite whose picture is a text. It has the size of its style's box, if that has one.
class Label final : public Sprite {
 public:
  Label(const std::string& text, const TextStyle& style);
  static std::unique_ptr<Label> create(const std::string& text, const TextStyle& style) {
    return std::make_unique<Label>(text, style);
  }

  void setText(const std::string& text);

 private:
  TextStyle style_;
};

}  // namespace engine
