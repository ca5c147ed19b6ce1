#pragma once

#include "engine/core/Application.h"

namespace engine {

/// An application that can ask its host for a full-screen ad.
class AdApplication : public Application {
 public:
  static void ShowFullScreenAd();
};

}  // namespace engine
