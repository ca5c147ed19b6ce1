#pragma once

#include <string_view>

namespace dornquill {

/// What begins every screen name in the analytics reports.
inline constexpr std::string_view kScreenPrefix = "Dornquill : ";

/// Reports a new scene or widget, by its class name, to the analytics side.
void reportScreen(std::string_view className);
/// Tells the Java side that this is not the home screen, and has it hide its "more" button.
void hidePromotion();

}  // namespace dornquill
