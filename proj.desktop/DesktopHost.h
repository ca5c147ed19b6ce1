#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/Host.h"

namespace dornquill::desktop {

/// Plays the Java side's role. Sharing opens the picture in a viewer; everything else ends in the log.
class DesktopHost final : public engine::Host {
 public:
  /// `viewer` is a program that takes a picture's path.
  explicit DesktopHost(std::string viewer = "xdg-open") : viewer_(std::move(viewer)) {}

  bool callStatic(const engine::JavaMethod& method, std::optional<std::string_view> text) override;
  void showMessageBox(std::string_view title, std::string_view text) override;

 private:
  void share(std::string path);

  std::string viewer_;
  std::vector<pid_t> viewers_;  ///< started, and not yet seen to have ended
};

}  // namespace dornquill::desktop
