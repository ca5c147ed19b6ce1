#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A figure on the stage. Each numbered track plays one animation after another; higher tracks win over lower ones.
class SkeletonAnimation final : public Node {
 public:
  /// Without data it draws nothing, and has neither slots nor animations.
  explicit SkeletonAnimation(SkeletonDataPtr data);

  /// Plays an animation now, in place of all that the track holds. An unknown name changes nothing.
  void setAnimation(int track, std::string_view name, bool loop);
  /// Plays an animation when the one before it on the track reaches its end, or now if the track is empty.
  void addAnimation(int track, std::string_view name, bool loop);
  /// Returns the figure to its rest pose.
  void clearTracks();
  /// How many animations wait behind the one that the track is playing.
  std::size_t queuedAnimations(int track) const;
  /// 1 is the normal pace and 0 stands still.
  void setTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }

  /// In seconds; 0 if there is no such animation.
  float animationDuration(std::string_view name) const;
  /// Back to front.
  std::vector<std::string> slotNames() const;
  /// From 0 to 1. It holds wherever no animation keys the slot's colour.
  void setSlotAlpha(std::string_view slot, float alpha);

 private:
  struct Entry {
    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
  };

  struct Track {
    std::deque<Entry> entries;  ///< never empty: the one that plays, then those that wait
    double time = 0;            ///< within the first

    void advance(double seconds);
  };

  struct BoneState {
    Placement pose;
    Placement poseAtCut;
    Affine toNode;
  };

  struct SlotState {
    Color restColor;
    Color color;
    SkeletonData::PictureIndex picture;
  };

  void update(float seconds) override;
  void draw(DrawList& list, const Affine& toWindow) const override;
  const SkeletonData::Animation* findAnimation(std::string_view name) const;
  /// Makes the bones glide from where they are into whatever plays next.
  void softenCut();
  /// Works out the bones and slots from the tracks.
  void strikePose();
  void apply(const SkeletonData::Animation& animation, float time);

  SkeletonDataPtr data_;  ///< never null
  std::map<int, Track> tracks_;
  std::vector<BoneState> bones_;
  std::vector<SlotState> slots_;
  float timeScale_ = 1;
  float glideLeft_ = 0;  ///< seconds
};

}  // namespace engine
