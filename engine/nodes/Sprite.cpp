/*
 * Keeps a node's size equal to that of its texture and draws the part that shownPart() names.
 */
#include "engine/nodes/Sprite.h"

#include "engine/Services.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite::Sprite(std::string_view picture) {
  setAnchor({0.5f, 0.5f});
  if (!picture.empty()) setPicture(picture);
}

void Sprite::setPicture(std::string_view picture) {
  setTexture(textures().get(picture));
}

void Sprite::setTexture(TexturePtr texture) {
  texture_ = std::move(texture);
  setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(DrawList& list, const Affine& toWindow) const {
  if (!texture_) return;
  // Mirrors within the box: at width 100, x = 30 goes to 100 - 30 = 70. It is applied before
  // toWindow and to this quad alone.
  const Affine flip{{flippedX_ ? -1.0f : 1.0f, 0},
                    {0, flippedY_ ? -1.0f : 1.0f},
                    {flippedX_ ? size().width : 0, flippedY_ ? size().height : 0}};
  list.add({texture_.get(), shownPart(), toWindow * flip, tint(), globalZ()});
}

}  // namespace engine
