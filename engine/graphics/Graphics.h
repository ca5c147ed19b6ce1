#pragma once

#include <string>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// The bits that a view should have for each pixel.
struct ViewFormat {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

enum class TextAlign { Left, Centre };

struct TextStyle {
  float fontSize = 30;  ///< in points; all text is set in the one installed font
  Color color{};
  Size box{};  ///< the text wraps in it and starts at its top. Empty: one line, as large as it comes
  TextAlign align = TextAlign::Left;
  bool shrinkToFit = false;  ///< makes the font smaller until the text fits the box
};

/// What turns files and words into textures, and quads into pixels. Failures are thrown as FileError.
class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual bool hasView() const = 0;
  virtual void openView(const std::string& title, const ViewFormat& format) = 0;

  /// A texture named after the file.
  virtual TexturePtr loadPicture(const std::string& path) = 0;
  /// A texture of the size of the style's box, if it has one.
  virtual TexturePtr renderText(const std::string& text, const TextStyle& style, const std::string& fontPath) = 0;

  /// Shows a frame in the view.
  virtual void present(const DrawList& frame) = 0;
  /// Draws a frame into a texture of `pixels` and saves that as an RGB PNG file.
  virtual void savePicture(const DrawList& frame, Size pixels, const std::string& path) = 0;
};

}  // namespace engine
