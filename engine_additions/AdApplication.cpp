/*
 * Passes the request for a full-screen ad to a static Java method.
 */
#include "engine_additions/AdApplication.h"

#include "engine/Services.h"
#include "engine/core/Host.h"

namespace engine {

void AdApplication::ShowFullScreenAd() {
  host().callStatic({"org/dornquill/EngineActivity", "showInterstitialAd", "()V"}, std::nullopt);
}

}  // namespace engine
