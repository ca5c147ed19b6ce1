/*
 * Loads pictures on demand and shares them by name. Reference counts decide what removeUnused()
 * may forget, and a kept picture has a second reference that protects it.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/graphics/Graphics.h"

namespace engine {

TexturePtr TextureCache::get(std::string_view name) {
  if (const auto found = textures_.find(name); found != textures_.end()) return found->second;
  TexturePtr texture;
  files_.load(name, [&](const std::string& path) { texture = graphics_.loadPicture(path); });
  // A failed load is stored as null, so later calls do not try the file again until the entry is
  // removed.
  textures_.emplace(name, texture);
  return texture;
}

void TextureCache::keep(std::string_view name) {
  if (!kept_.contains(name)) kept_.emplace(name, get(name));
}

std::vector<std::string> TextureCache::names() const {
  std::vector<std::string> names;
  for (const auto& [name, texture] : textures_) {
    if (texture) names.push_back(name);
  }
  return names;
}

void TextureCache::removeUnused() {
  // A count of 1 is the cache's own reference; a failed load counts 0 and goes too, which lets the
  // next get() retry.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
