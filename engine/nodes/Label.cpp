#include "engine/nodes/Label.h"

#include "engine/Services.h"
#include "engine/core/Files.h"

namespace engine {

/// The one installed font, which comes with the content.
constexpr std::string_view kFontFile = "Font.ttf";

Label::Label(const std::string& text, const TextStyle& style) : style_(style) {
  setText(text);
}

void Label::setText(const std::string& text) {
  setTexture(nullptr);
  files().load(kFontFile, [&](const std::string& path) { setTexture(graphics().renderText(text, style_, path)); });
}

}  // namespace engine
