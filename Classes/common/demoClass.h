#pragma once

#include <string_view>

namespace dornquill {

/// The picture that the title screen saves in the writable folder for sharing.
inline constexpr std::string_view kSharedPicture = "Image_Save.png";

/// What the game asks of the Java side. Nothing is waited for, and a call that Java cannot take does nothing.
class demoClass {
 public:
  demoClass() = delete;

  static void QorvPromotion_ShowMoreButton();
  static void QorvPromotion_HideMoreButton();
  static void QorvPromotion_ShowHomeScreenPopup(bool onHomeScreen);
  static void ShowFullScreenAd();
  static void My_LanguageCodeIs(int languageCode);
  /// Hands kSharedPicture to the share sheet.
  static void Open_Share_Sheet();
  /// Asks for the app's activity and drops it. The Java side takes this as the title screen's back key.
  static void getInstance();
  /// Notes it in the store, which the Java side reads.
  static void Small_Ad_Succesfully_Loaded(bool loaded);
};

}  // namespace dornquill
