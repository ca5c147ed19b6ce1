#pragma once

#include "common/EngineKit.h"

namespace dornquill {

/// Gives its node a tag and takes no time, so that a sequence can mark how far it has come.
class TagChange final : public TimedAction {
 public:
  explicit TagChange(int newTag) : TimedAction(0), tag(newTag) {}
  static ActionPtr create(int newTag) { return std::make_unique<TagChange>(newTag); }

 private:
  void begin(Node& target) override { target.setTag(tag); }

  int tag;
};

}  // namespace dornquill
