#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Geometry.h"

namespace engine {

/// Something that quads can show. Each Graphics has its own subclass, which must not outlive it.
class Texture {
 public:
  enum class Kind { Picture, Text };

  Texture(Kind kind, std::string name, Size size) : kind_(kind), name_(std::move(name)), size_(size) {}
  virtual ~Texture() = default;

  Kind kind() const { return kind_; }
  /// A picture's file name, or a text's words.
  const std::string& name() const { return name_; }
  /// In points; a picture has one pixel to the point.
  Size size() const { return size_; }

 private:
  Kind kind_;
  std::string name_;
  Size size_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
