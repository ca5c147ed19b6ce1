/*
 * Answers graphics, audio and host calls without a device. Sizes come from the picture's file or
 * an estimate, and sounds and Java calls become notes for the recorder.
 */
#include "engine/recording/Recorders.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/graphics/PngSize.h"

namespace engine {
namespace {

std::string fileName(const std::string& path) {
  return std::filesystem::path(path).filename();
}

}  // namespace

TexturePtr BlindGraphics::loadPicture(const std::string& path) {
  return std::make_shared<Texture>(Texture::Kind::Picture, fileName(path), readPngSize(path));
}

TexturePtr BlindGraphics::renderText(const std::string& text, const TextStyle& style, const std::string& /*fontPath*/) {
  // A rough guess of half the font size per byte: "Hello" at size 20 is 50 by 20.
  const Size oneLine{style.fontSize / 2 * static_cast<float>(text.size()), style.fontSize};
  return std::make_shared<Texture>(Texture::Kind::Text, text, style.box == Size{} ? oneLine : style.box);
}

void BlindGraphics::savePicture(const DrawList& /*frame*/, Size /*pixels*/, const std::string& /*path*/) {
  throw FileError("nothing is drawn in this run");
}

void RecordingAudio::playEffect(SoundId id, const std::string& path, Playback playback) {
  const std::string name = fileName(path);
  // Nothing here reports that an effect has played out, so it stays listed until it is stopped or
  // its id is used again.
  unstopped_[id] = name;
  if (playback == Playback::Loop) loops[id] = name;
  record_("sound", name);
}

void RecordingAudio::stopEffect(SoundId id) {
  loops.erase(id);
  // Extracting the name makes a second stop of the same id silent, as is that of an unknown one.
  if (const auto effect = unstopped_.extract(id)) record_("stop", effect.mapped());
}

void RecordingAudio::stopAllEffects() {
  loops.clear();
  unstopped_.clear();
  record_("stop", "all");
}

void RecordingAudio::playMusic(const std::string& path) {
  record_("music", fileName(path));
}

bool RecordingHost::callStatic(const JavaMethod& method, std::optional<std::string_view> text) {
  std::string call(method.name);
  if (text) call.append(" ").append(*text);
  record_("java", call);
  return true;
}

}  // namespace engine
