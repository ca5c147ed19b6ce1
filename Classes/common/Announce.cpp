/*
 * Turns two announcements of a scene into bridge calls: a prefixed screen name for analytics, then
 * two for the promotion.
 */
#include "common/Announce.h"

#include <string>

#include "common/GoogleAnalytics.h"
#include "common/demoClass.h"

namespace dornquill {

void reportScreen(std::string_view className) {
  GoogleAnalytics::sendScreen(std::string(kScreenPrefix).append(className));
}

void hidePromotion() {
  demoClass::QorvPromotion_ShowHomeScreenPopup(false);
  demoClass::QorvPromotion_HideMoreButton();
}

}  // namespace dornquill
