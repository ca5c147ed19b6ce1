/*
 * Answers what is in sight from the quads that the director draws at the moment of the call, so a
 * result does not follow later frames.
 */
#include "tools/harness/Screen.h"

#include "engine/stage/Director.h"

namespace dornquill {
namespace {

std::vector<Seen> seeMatching(std::optional<std::string_view> name) {
  std::vector<Seen> seen;
  for (const Quad& quad : director().draw().quads) {
    // A quad without a texture has no name to give, so it is left out even when everything is
    // asked for.
    if (!quad.texture || (name && quad.texture->name() != *name)) continue;
    seen.push_back({quad.texture->name(), quad.texture->kind() == Texture::Kind::Text, quad.windowBox(), quad.color.a,
                    quad.texture->size(), quad.toWindow});
  }
  return seen;
}

}  // namespace

std::vector<Seen> seeAll() {
  return seeMatching(std::nullopt);
}

std::vector<Seen> seeAll(std::string_view name) {
  return seeMatching(name);
}

std::optional<Seen> see(std::string_view name) {
  const std::vector<Seen> copies = seeAll(name);
  return copies.empty() ? std::nullopt : std::optional(copies.back());
}

}  // namespace dornquill
