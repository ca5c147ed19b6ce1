/*
 * Turns the game's requests into static calls on two Java classes, an ad call and a store entry.
 * Requests without an argument go through callActivity(), and those with text make their own call
 * with kTakesText. The result of a call is not read.
 */
#include "common/demoClass.h"

#include <string>

#include "engine/Services.h"
#include "engine/core/Host.h"
#include "engine/core/Store.h"
#include "engine_additions/AdApplication.h"

namespace dornquill {
namespace {

constexpr std::string_view kAppActivity = "org/dornquill/AppActivity";
constexpr std::string_view kAndroidJNI = "org/dornquill/AndroidJNI";
constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";

void callActivity(std::string_view method) {
  // JNI finds a method by name and signature together, so each method named to this helper must
  // take nothing and return an AppActivity.
  engine::host().callStatic({kAppActivity, method, "()Lorg/dornquill/AppActivity;"}, std::nullopt);
}

}  // namespace

void demoClass::QorvPromotion_ShowMoreButton() {
  callActivity("showMore");
}

void demoClass::QorvPromotion_HideMoreButton() {
  callActivity("hideMore");
}

void demoClass::QorvPromotion_ShowHomeScreenPopup(bool onHomeScreen) {
  callActivity(onHomeScreen ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
  engine::AdApplication::ShowFullScreenAd();
}

void demoClass::My_LanguageCodeIs(int languageCode) {
  // The signature takes a Java String, so the number travels as text: 3 goes out as "3".
  engine::host().callStatic({kAppActivity, "call_multilang", kTakesText}, std::to_string(languageCode));
}

void demoClass::Open_Share_Sheet() {
  engine::host().callStatic({kAndroidJNI, "SaveImageAndroidJNI", kTakesText}, kSharedPicture);
}

void demoClass::getInstance() {
  callActivity("getInstance");
}

void demoClass::Small_Ad_Succesfully_Loaded(bool loaded) {
  engine::store().set("isSmallAdLoaded", loaded);
}

}  // namespace dornquill
