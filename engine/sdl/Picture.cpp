/*
 * Makes a picture's pixels at full and half size in one job, then moves each size to the renderer
 * when it is first wanted. Drawing finishes the job, while uploading ahead passes over one still
 * under way. The images and the failure are the job's to write until it is finished.
 */
#include "engine/sdl/Picture.h"

#include <utility>

#include "engine/Services.h"

namespace engine::sdl {

/// At this scale and below, a linear filter would skip pixels of the full picture and make its lines jagged.
constexpr float kHalfScale = 0.5f;

Picture::Picture(Kind kind, std::string name, Size size, std::function<Surface()> source,
                 std::atomic<std::size_t>& bytesHeld)
    : Texture(kind, std::move(name), size),
      bytesHeld_(bytesHeld),
      decoding_(std::make_shared<Job>([this, source = std::move(source)] { decode(source); })) {}

Picture::~Picture() {
  // Comes before bytes_ is read, as the job writes to it and to other members of this object.
  decoding_->cancel();
  bytesHeld_ -= bytes_;
}

const Picture::Level* Picture::levelFor(float pixelsPerPoint, SDL_Renderer& renderer) {
  decoding_->finish();
  wasDrawn_ = true;
  Level& level = pixelsPerPoint > kHalfScale ? full_ : half_;
  if (!level.image.pixels.empty()) upload(level, renderer);
  // Cleared as it is reported, so that a failure is reported once, not at every drawing.
  if (!failure_.empty()) files().report(name(), std::exchange(failure_, {}));
  return level.uploaded ? &level : nullptr;
}

bool Picture::uploadAhead(float pixelsPerPoint, SDL_Renderer& renderer) {
  if (!decoding_->isFinished()) return false;
  Level& level = pixelsPerPoint > kHalfScale ? full_ : half_;
  if (!level.image.pixels.empty()) upload(level, renderer);
  return true;
}

void Picture::decode(const std::function<Surface()>& source) {
  try {
    full_.image = trimmed(source());
    half_.image = halved(full_.image);
    bytes_ = full_.image.bytes() + half_.image.bytes();
    bytesHeld_ += bytes_;
  } catch (const FileError& error) {
    failure_ = error.what();
  }
}

void Picture::upload(Level& level, SDL_Renderer& renderer) {
  Image& image = level.image;
  // Emptied even if no texture can be made, so a failed upload is not tried again at each frame.
  const std::vector<Color> pixels = std::exchange(image.pixels, {});
  level.uploaded.reset(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (level.uploaded) {
    SDL_UpdateTexture(level.uploaded.get(), nullptr, pixels.data(), image.width * static_cast<int>(sizeof(Color)));
  } else {
    failure_ = SDL_GetError();
  }
}

}  // namespace engine::sdl
