#pragma once

#include <string_view>

namespace dornquill {

/// The game's reports to the Java side's analytics bridge.
class GoogleAnalytics {
 public:
  GoogleAnalytics() = delete;

  static void setTrackerWithTrackingId(std::string_view trackingId);
  static void sendScreen(std::string_view screenName);
};

}  // namespace dornquill
