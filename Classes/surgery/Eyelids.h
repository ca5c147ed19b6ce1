#pragma once

#include "common/EngineKit.h"

namespace dornquill {

/// A patient's open and closed eyes, of which one picture shows at a time.
struct Eyelids {
  /// Opens the eyes. From then on they close for a moment every few seconds.
  void eyeBlink() const;
  /// Closes the eyes until the next eyeBlink().
  void eyeClose() const;

  Sprite* open = nullptr;
  Sprite* closed = nullptr;
};

}  // namespace dornquill
