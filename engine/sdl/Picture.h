#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/sdl/Image.h"
#include "engine/sdl/Workers.h"

namespace engine::sdl {

/// A texture whose pixels are made on any thread, and moved to the renderer when they are first drawn.
class Picture final : public Texture {
 public:
  /// The pixels at one resolution.
  struct Level {
    Image image;  ///< without its pixels once they are uploaded
    GpuTexture uploaded;
  };

  /// `source` may throw FileError. The memory that the pixels take is counted in `bytesHeld`.
  Picture(Kind kind, std::string name, Size size, std::function<Surface()> source, std::atomic<std::size_t>& bytesHeld);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() override;

  /// The job that makes the pixels.
  const std::shared_ptr<Job>& decoding() const { return decoding_; }
  bool wasDrawn() const { return wasDrawn_; }

  /// The level to draw at so many of the view's pixels to the point. Null if the picture is empty, or damaged.
  const Level* levelFor(float pixelsPerPoint, SDL_Renderer& renderer);
  /// Moves that level to the renderer before it is drawn, if its pixels are made. False if they are not made yet.
  bool uploadAhead(float pixelsPerPoint, SDL_Renderer& renderer);

 private:
  void decode(const std::function<Surface()>& source);
  void upload(Level& level, SDL_Renderer& renderer);

  Level full_;
  Level half_;
  std::string failure_;
  std::size_t bytes_ = 0;
  std::atomic<std::size_t>& bytesHeld_;
  std::shared_ptr<Job> decoding_;
  bool wasDrawn_ = false;
};

}  // namespace engine::sdl
