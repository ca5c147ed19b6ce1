#pragma once

#include "surgery/ClinicScene.h"

namespace dornquill {

inline constexpr std::string_view kDryCottonPicture = "ph5_tool_use1.png";
inline constexpr std::string_view kAntisepticPicture = "ph5_tool_use3.png";
inline constexpr std::string_view kCleanItLine = "CLEAN IT .mp3";

/// One of level 5's last two treatments. Its back key waits for nothing.
class AftercareScene : public ClinicScene {
 protected:
  using ClinicScene::ClinicScene;

  /// Moves on a second from now, unless the top bar or the back key leads elsewhere first.
  void ViewComplete(SceneId next, Passage passage);

 private:
  void onKeyReleased(int keyCode) final;
};

}  // namespace dornquill
