/*
 * Sends analytics calls to one Java class. Each method passes its Java name and one string to
 * callBridge(), which alone knows the class and the signature.
 */
#include "common/GoogleAnalytics.h"

#include "engine/Services.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"

namespace dornquill {
namespace {

constexpr const char* kLogTag = "GoogleAnalyticsJni";

void callBridge(const char* method, std::string_view text) {
  // A failed call is only logged; the caller gets no sign of it and carries on.
  if (!engine::host().callStatic({"org/dornquill/AnalyticsBridge", method, "(Ljava/lang/String;)V"}, text)) {
    engine::logInfo("%s: Failed to find static method of %s", kLogTag, method);
  }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(std::string_view trackingId) {
  callBridge("setTrackerWithTrackingId", trackingId);
}

void GoogleAnalytics::sendScreen(std::string_view screenName) {
  engine::logInfo("%s: called", kLogTag);
  callBridge("sendScreen", screenName);
}

}  // namespace dornquill
