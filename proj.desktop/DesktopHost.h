#pragma once

#include <string>

#include "engine/core/Host.h"

namespace dornquill::desktop {

/// Plays the Java side's role. Sharing opens the picture in a viewer; everything else ends in the log.
/// The viewer gets the game's standard input and nothing else of the game's. Its own output is dropped: if it fails,
/// one warning says so.
class DesktopHost final : public engine::Host {
 public:
  /// `viewer` is a program that takes a picture's path.
  explicit DesktopHost(std::string viewer = "xdg-open") : viewer_(std::move(viewer)) {}

  bool callStatic(const engine::JavaMethod& method, std::optional<std::string_view> text) override;
  void showMessageBox(std::string_view title, std::string_view text) override;

 private:
  /// The viewer gets the picture's absolute path.
  void share(const std::string& picture);

  std::string viewer_;
};

}  // namespace dornquill::desktop
