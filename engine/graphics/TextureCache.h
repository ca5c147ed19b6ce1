#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace engine {

class Files;
class Graphics;

/// Pictures by file name, each loaded once. Whoever holds a texture keeps it alive, in the cache or not.
class TextureCache {
 public:
  TextureCache(Graphics& graphics, Files& files) : graphics_(graphics), files_(files) {}

  /// Null, after a warning, if the picture cannot be loaded.
  TexturePtr get(std::string_view name);
  /// Forgets the pictures that nothing else holds.
  void removeUnused();
  void removeAll() { textures_.clear(); }

 private:
  Graphics& graphics_;
  Files& files_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace engine
