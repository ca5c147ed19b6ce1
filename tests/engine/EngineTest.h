#pragma once

#include <functional>

#include "engine/nodes/Sprite.h"
#include "tests/support/StageTest.h"

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

MATCHER_P2(IsAt, x, y, "") {
  return distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

/// A stage, with ways to put pictures on it and to see what it shows.
class EngineTest : public testing_support::StageTest {
 protected:
  /// A sprite of a new picture of 100 x 40, well inside the window.
  std::unique_ptr<Sprite> sprite(const std::string& picture) {
    content.writeBlankPicture(picture, 100, 40);
    auto made = Sprite::create(picture);
    made->setPosition({200, 300});
    return made;
  }

  const std::vector<Quad>& quads() { return running.director.draw().quads; }

  /// The pictures that are drawn, back to front.
  std::vector<std::string> drawn() {
    std::vector<std::string> names;
    for (const Quad& quad : quads()) names.push_back(quad.texture ? quad.texture->name() : "plain");
    return names;
  }

  /// A callback that adds a word to `notes`.
  std::function<void()> note(const std::string& word) {
    return [this, word] { notes.push_back(word); };
  }

  std::vector<std::string> notes;
};

/// The text with its first `from` replaced.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

}  // namespace engine
