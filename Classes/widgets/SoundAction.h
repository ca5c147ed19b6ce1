#pragma once

#include <string>
#include <string_view>

#include "common/EngineKit.h"

namespace dornquill {

/// Plays a sound for exactly the action's time: a longer clip is cut off, a shorter one leaves silence.
/// If the node's actions are cleared instead, the clip plays on to its own end.
class SoundAction final : public TimedAction {
 public:
  SoundAction(std::string_view sound, float seconds, Playback how)
      : TimedAction(seconds), fileName(sound), playback(how) {}
  static ActionPtr create(std::string_view sound, float seconds, Playback how = Playback::Once) {
    return std::make_unique<SoundAction>(sound, seconds, how);
  }

 private:
  void begin(Node& /*target*/) override { effectId = audio().playEffect(fileName, playback); }
  void stop() override { audio().stopEffect(effectId); }

  std::string fileName;
  Playback playback;
  SoundId effectId = SoundId::None;
};

}  // namespace dornquill
