#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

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
  /// Holds the picture for good, so that it is not loaded again each time that it comes back.
  void keep(std::string_view name);
  /// The names of the pictures that are loaded.
  std::vector<std::string> names() const;
  /// Forgets the pictures that nothing else holds, except those that it keeps.
  void removeUnused();
  void removeAll() {
    textures_.clear();
    kept_.clear();
  }

 private:
  Graphics& graphics_;
  Files& files_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::map<std::string, TexturePtr, std::less<>> kept_;
};

}  // namespace engine
