#pragma once

#include <atomic>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/graphics/Graphics.h"

namespace engine {

namespace sdl {
class Picture;
class View;
class Workers;
}  // namespace sdl

enum class ViewMode { Offscreen, Window, FullScreen };

struct ViewSettings {
  ViewMode mode = ViewMode::Offscreen;
  Size size{540, 900};  ///< in pixels. At any other size the view keeps this shape, between bars
};

/// Real pixels. Pictures are decoded in the background; one that proves damaged is reported when it is first drawn.
/// An offscreen view needs no display, and costs nothing (not even decoding) until the first frame is drawn.
class SdlGraphics final : public Graphics {
 public:
  SdlGraphics();
  explicit SdlGraphics(const ViewSettings& settings);
  ~SdlGraphics() override;

  bool hasView() const override { return format_.has_value(); }
  /// Throws std::runtime_error if a window is wanted and cannot be had.
  void openView(const std::string& title, const ViewFormat& format) override;
  TexturePtr loadPicture(const std::string& path) override;
  TexturePtr renderText(const std::string& text, const TextStyle& style, const std::string& fontPath) override;
  void present(const DrawList& frame) override;
  void savePicture(const DrawList& frame, Size pixels, const std::string& path) override;

  /// The memory that the pixels of all living textures take, uploaded or not.
  std::size_t pictureBytes() const { return pictureBytes_; }

 private:
  void startView(const std::string& title);
  /// Has the workers make the picture's pixels, which then go to the renderer before it is first drawn.
  void makeAhead(const std::shared_ptr<sdl::Picture>& picture);
  /// Moves pictures whose pixels are made to the renderer before they are drawn, for as long as a frame can spare.
  void uploadAhead(Size window);
  /// The view, with all threads at work on the pictures that the frame needs.
  sdl::View& viewFor(const DrawList& frame);

  ViewSettings settings_;
  std::optional<ViewFormat> format_;
  std::atomic<std::size_t> pictureBytes_ = 0;
  std::unique_ptr<sdl::View> view_;
  std::unique_ptr<sdl::Workers> workers_;
  std::set<std::string> goodFonts_;
  std::list<std::weak_ptr<sdl::Picture>> toUpload_;
};

}  // namespace engine
