/*
 * Builds the patient from a stack of pictures, with the hair added either before the eyes or after
 * everything else. The lips and eyebrows are kept at hand, so that Character_Expression() can swap
 * both from one row of the table.
 */
#include "surgery/PatientFigure.h"

#include <array>

#include "common/Helpers.h"
#include "surgery/Eyelids.h"

namespace dornquill {
namespace {

constexpr Vec2 kHead{364, 794};
constexpr std::string_view kHair = "ph5_main_char1_hair.png";

struct Features {
  std::string_view lips;
  std::string_view eyebrows;
};

/// By Expression.
constexpr auto kFeatures = std::to_array<Features>({
    {"ph5_main_char1_LipsNormal.png", "ph5_main_char1_eyeVrowHappy.png"},
    {"ph5_main_char1_LipsOo.png", "ph5_main_char1_eyeVrowPain.png"},
    {"ph5_main_char1_LipsNervous.png", "ph5_main_char1_eyeVrowSad.png"},
});

}  // namespace

PatientFigure::PatientFigure(Hair hair) {
  addFeature("ph5_main_char1_whitepart.png");
  createSprite(this, "ph5_main_char1.png", kCentre);
  addFeature("ph5_main_char1_face.png");
  if (hair == Hair::UnderEyes) addFeature(kHair);
  addFeature("ph5_main_char1_eyeball.png");
  addFeature("ph5_main_char1_eyeLinear.png");
  // The temporary may go once the loops run, as it holds only pointers. The braces also fix the
  // order: the open eyes are added before the closed ones.
  Eyelids{addFeature("ph5_main_char1_eyeOpen.png"), addFeature("ph5_main_char1_eyeClose.png")}.eyeBlink();
  lipsPicture = addFeature(kFeatures.front().lips);
  eyebrowPicture = addFeature(kFeatures.front().eyebrows);
  if (hair == Hair::OverEyes) addFeature(kHair);
}

Sprite* PatientFigure::addFeature(std::string_view picture) {
  return createSprite(this, picture, kHead);
}

void PatientFigure::Character_Expression(Expression expression) {
  // Pain is 1 and so takes the second row. A new Expression needs a row at its own number, or at()
  // throws.
  const Features& features = kFeatures.at(static_cast<std::size_t>(expression));
  lipsPicture->setPicture(features.lips);
  eyebrowPicture->setPicture(features.eyebrows);
}

}  // namespace dornquill
