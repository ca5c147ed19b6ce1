/*
 * Shows and speaks the request, then goes on to Doctor_Screen; kRequest also names the voice clip,
 * so rewording it changes the file that is played.
 */
#include "story/after_converstion.h"

namespace dornquill {
namespace {

constexpr std::string_view kRequest = "First girl went to a hospital for liposuction. Please be her plastic surgeon.";
constexpr float kReadingTime = 5.46f;

}  // namespace

after_converstion::after_converstion()
    : StoryCardScene(SceneId::after_converstion, SceneId::Doctor_Screen,
                     {.text = kRequest, .fontSize = 55, .textDrop = 270, .scale = 0.8f}) {
  say(kRequest);
  goOnAfter(delay(kReadingTime));
}

}  // namespace dornquill
