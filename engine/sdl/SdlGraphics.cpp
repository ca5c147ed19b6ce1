#include "engine/sdl/SdlGraphics.h"

#include <chrono>
#include <filesystem>

#include <SDL_image.h>

#include "engine/graphics/PngSize.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/Text.h"
#include "engine/sdl/View.h"

namespace engine {

SdlGraphics::SdlGraphics() = default;

SdlGraphics::SdlGraphics(const ViewSettings& settings) : settings_(settings) {}

SdlGraphics::~SdlGraphics() = default;

void SdlGraphics::openView(const std::string& title, const ViewFormat& format) {
  format_ = format;
  if (settings_.mode != ViewMode::Offscreen) startView(title);
}

TexturePtr SdlGraphics::loadPicture(const std::string& path) {
  auto picture = std::make_shared<sdl::Picture>(
      Texture::Kind::Picture, std::filesystem::path(path).filename(), readPngSize(path),
      [path] { return sdl::decodePng(path); }, pictureBytes_);
  if (workers_) makeAhead(picture);
  return picture;
}

TexturePtr SdlGraphics::renderText(const std::string& text, const TextStyle& style, const std::string& fontPath) {
  // A text in a box is set on a worker, as its size is known without it: a long one takes milliseconds.
  if (const std::optional<Size> size = sdl::textSize(style); size && workers_) {
    // Checked here, so that a font of no use fails the call as it would otherwise. Once: the check takes turns too.
    if (!goodFonts_.contains(fontPath)) {
      sdl::checkFont(fontPath);
      goodFonts_.insert(fontPath);
    }
    auto picture = std::make_shared<sdl::Picture>(
        Texture::Kind::Text, text, *size, [text, style, fontPath] { return sdl::setText(text, style, fontPath); },
        pictureBytes_);
    makeAhead(picture);
    return picture;
  }
  sdl::Surface surface = sdl::setText(text, style, fontPath);
  const Size size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
  auto picture = std::make_shared<sdl::Picture>(
      Texture::Kind::Text, text, size, [&surface] { return std::move(surface); }, pictureBytes_);
  picture->decoding()->finish();
  return picture;
}

void SdlGraphics::makeAhead(const std::shared_ptr<sdl::Picture>& picture) {
  workers_->add(picture->decoding());
  toUpload_.push_back(picture);
}

void SdlGraphics::present(const DrawList& frame) {
  viewFor(frame).present(frame);
  uploadAhead(frame.window);
}

void SdlGraphics::uploadAhead(Size window) {
  // Enough to move a scene's pictures during the wait before it, yet little enough to keep every frame in time.
  constexpr auto kBudget = std::chrono::milliseconds(2);
  const auto start = std::chrono::steady_clock::now();
  const float pixelsPerPoint = view_->pixelsPerPoint(window);
  for (auto next = toUpload_.begin(); next != toUpload_.end() && std::chrono::steady_clock::now() - start < kBudget;) {
    const std::shared_ptr<sdl::Picture> picture = next->lock();
    if (!picture || view_->uploadAhead(*picture, pixelsPerPoint)) {
      next = toUpload_.erase(next);
    } else {
      ++next;
    }
  }
}

void SdlGraphics::savePicture(const DrawList& frame, Size pixels, const std::string& path) {
  writeFile(path, sdl::encodePng(*viewFor(frame).capture(frame, pixels)));
}

void SdlGraphics::startView(const std::string& title) {
  view_ = std::make_unique<sdl::View>(settings_, title, format_.value_or(ViewFormat{}));
  IMG_Init(IMG_INIT_PNG);  // before two threads can each find that it has not been done
  workers_ = std::make_unique<sdl::Workers>();
}

sdl::View& SdlGraphics::viewFor(const DrawList& frame) {
  if (!view_) startView({});
  for (const Quad& quad : frame.quads) {
    const auto* picture = static_cast<const sdl::Picture*>(quad.texture);
    if (picture && !picture->wasDrawn()) workers_->addUrgent(picture->decoding());
  }
  return *view_;
}

}  // namespace engine
