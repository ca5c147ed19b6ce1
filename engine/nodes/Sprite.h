#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/nodes/Node.h"

namespace engine {

/// A node that shows a picture and has its size. Its anchor is its centre. Without a picture it is a point.
class Sprite : public Node {
 public:
  explicit Sprite(std::string_view picture = {});
  static std::unique_ptr<Sprite> create(std::string_view picture = {}) { return std::make_unique<Sprite>(picture); }

  void setPicture(std::string_view picture);
  void setTexture(TexturePtr texture);
  /// Mirrors the picture inside its box, but not the children.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }

 protected:
  /// The part of the picture that is drawn.
  virtual Rect shownPart() const { return {0, 0, size().width, size().height}; }

 private:
  void draw(DrawList& list, const Affine& toWindow) const override;

  TexturePtr texture_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
