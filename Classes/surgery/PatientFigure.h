#pragma once

#include <memory>
#include <string_view>

#include "common/EngineKit.h"

namespace dornquill {

/// The patient of level 5 at full length, blinking. What lies on her body is added to this layer.
class PatientFigure final : public Layer {
 public:
  enum class Hair { OverEyes, UnderEyes };
  enum class Expression { Calm, Pain, Nervous };

  /// She starts calm.
  explicit PatientFigure(Hair hair);
  static std::unique_ptr<PatientFigure> create(Hair hair) { return std::make_unique<PatientFigure>(hair); }

  void Character_Expression(Expression expression);

 private:
  Sprite* addFeature(std::string_view picture);

  Sprite* lipsPicture = nullptr;
  Sprite* eyebrowPicture = nullptr;
};

}  // namespace dornquill
