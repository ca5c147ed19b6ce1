/*
 * Plays animations on numbered tracks and works out where each bone and slot is. Changes to the
 * tracks, and the passing of time, end in strikePose(), which builds the whole pose anew from
 * rest; draw() only reads the result. A track in tracks_ has at least one entry, the front one
 * being played, and several functions rely on that. When a playing animation is cut off on stage,
 * the bones glide from the old pose to the new.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

constexpr float kGlideTime = 0.15f;

Placement blend(const Placement& from, const Placement& to, float t) {
  return {mix(from.position, to.position, t), mix(from.rotation, to.rotation, t), mix(from.scale, to.scale, t)};
}

}  // namespace

// Null data becomes an empty skeleton, so data_ can be used unchecked. bones_ takes its size from
// data_, which must therefore be initialised first.
SkeletonAnimation::SkeletonAnimation(SkeletonDataPtr data)
    : data_(data ? std::move(data) : std::make_shared<SkeletonData>()), bones_(data_->bones.size()) {
  for (const SkeletonData::Slot& slot : data_->slots) slots_.emplace_back().restColor = slot.restColor;
  strikePose();
}

void SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
  // An unknown name leaves the track as it was. Otherwise its queue and its time go with it; the
  // bones still hold the old pose for softenCut to copy, until strikePose() runs.
  if (findAnimation(name) && tracks_.erase(track) > 0) softenCut();
  addAnimation(track, name, loop);
}

void SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop) {
  const SkeletonData::Animation* animation = findAnimation(name);
  if (!animation) return;
  tracks_[track].entries.push_back({animation, loop});
  strikePose();
}

void SkeletonAnimation::clearTracks() {
  // Must come before strikePose(), which overwrites the pose that the glide starts from.
  softenCut();
  tracks_.clear();
  strikePose();
}

std::size_t SkeletonAnimation::queuedAnimations(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? 0 : found->second.entries.size() - 1;
}

float SkeletonAnimation::animationDuration(std::string_view name) const {
  const SkeletonData::Animation* animation = findAnimation(name);
  return animation ? animation->duration : 0;
}

std::vector<std::string> SkeletonAnimation::slotNames() const {
  std::vector<std::string> names;
  for (const SkeletonData::Slot& slot : data_->slots) names.push_back(slot.name);
  return names;
}

void SkeletonAnimation::setSlotAlpha(std::string_view slot, float alpha) {
  // Clamped first, as the result has to fit a byte. This changes the slot's resting alpha, so an
  // animation that keys the slot's colour still overrides it.
  const auto byte = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * kOpaque));
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (data_->slots[i].name == slot) slots_[i].restColor.a = byte;
  }
  strikePose();
}

void SkeletonAnimation::Track::advance(double seconds) {
  time += seconds;
  // With 1 s and 2 s queued, a step of 0.3 from 0.9 gives 1.2: the first entry goes, and the
  // second starts at 0.2. A looping entry also gives way at the end of its round once another
  // waits.
  while (entries.size() > 1 && time + kTimeTolerance >= entries.front().animation->duration) {
    time -= entries.front().animation->duration;
    entries.pop_front();
  }
  const double duration = entries.front().animation->duration;
  // A last entry that does not loop stays at its end, so one queued after it takes over at the
  // next update.
  time = entries.front().loop ? std::fmod(time, duration) : std::min(time, duration);
}

void SkeletonAnimation::update(float seconds) {
  const float passed = seconds * timeScale_;
  for (auto& [number, track] : tracks_) track.advance(passed);
  glideLeft_ = std::max(glideLeft_ - passed, 0.0f);
  strikePose();
}

void SkeletonAnimation::draw(DrawList& list, const Affine& toWindow) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const SlotState& state = slots_[i];
    if (!state.picture) continue;
    const SkeletonData::Slot& slot = data_->slots[i];
    const SkeletonData::Picture& picture = slot.pictures[*state.picture];
    Color color = state.color;
    color.a = static_cast<std::uint8_t>(color.a * opacity() / kOpaque);
    // Read from the right: picture to bone, bone to node, node to window.
    list.add({data_->page.get(), picture.part, toWindow * bones_[slot.bone].toNode * picture.toBone, color, globalZ()});
  }
}

const SkeletonData::Animation* SkeletonAnimation::findAnimation(std::string_view name) const {
  const auto found = data_->animations.find(name);
  return found == data_->animations.end() ? nullptr : &found->second;
}

void SkeletonAnimation::softenCut() {
  // Off stage the new pose is taken at once.
  if (!isOnStage()) return;
  // During a glide, pose is already the blended one, so a second cut starts from what is on show.
  for (BoneState& bone : bones_) bone.poseAtCut = bone.pose;
  glideLeft_ = kGlideTime;
}

void SkeletonAnimation::strikePose() {
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].pose = data_->bones[i].rest;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].picture = data_->slots[i].restPicture;
    slots_[i].color = slots_[i].restColor;
  }
  for (const auto& [number, track] : tracks_) apply(*track.entries.front().animation, static_cast<float>(track.time));

  const Affine figure = Affine::placing({}, 0, {data_->scale, data_->scale});
  // Runs from 0 at the cut to 1: with 0.075 s of the 0.15 left, the glide is halfway. Slots do not
  // glide; their pictures and colours change at once.
  const float glided = applyEase(Ease::SineInOut, 1 - glideLeft_ / kGlideTime);
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    BoneState& bone = bones_[i];
    if (glideLeft_ > 0) bone.pose = blend(bone.poseAtCut, bone.pose, glided);
    const std::optional<std::size_t> parentBone = data_->bones[i].parent;
    // Uses the parent's toNode from this same pass, so parents must stand before their children in
    // the data.
    bone.toNode = (parentBone ? bones_[*parentBone].toNode : figure) * bone.pose.map();
  }
}

// Bone keys are relative to rest: moves and turns are added, scales multiplied, so a rest scale of
// 2 with a factor of 1.5 gives 3. As they build on rest and not on the present pose, a track
// applied later replaces what an earlier one keyed, and leaves alone what it does not key itself.
void SkeletonAnimation::apply(const SkeletonData::Animation& animation, float time) {
  for (const SkeletonData::BoneKeys& keys : animation.bones) {
    const Placement& rest = data_->bones[keys.bone].rest;
    Placement& pose = bones_[keys.bone].pose;
    if (keys.move.isKeyed()) pose.position = rest.position + keys.move.mixAt(time);
    if (keys.rotate.isKeyed()) pose.rotation = rest.rotation + keys.rotate.mixAt(time);
    if (keys.scale.isKeyed()) {
      const Vec2 factor = keys.scale.mixAt(time);
      pose.scale = {rest.scale.x * factor.x, rest.scale.y * factor.y};
    }
  }
  for (const SkeletonData::SlotKeys& keys : animation.slots) {
    if (keys.picture.isKeyed()) slots_[keys.slot].picture = keys.picture.stepAt(time);
    if (keys.color.isKeyed()) slots_[keys.slot].color = keys.color.mixAt(time);
  }
}

}  // namespace engine
