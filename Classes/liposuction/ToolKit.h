/*
 * Tabulates what stays the same about each tool from site to site. A row is found by the number of
 * its Tool enumerator, so the rows and the enumerators must keep the same order.
 */
#pragma once

#include <array>

#include "liposuction/Site.h"
#include "surgery/ClinicScene.h"

namespace dornquill {

/// What a tool is like at every site.
struct ToolKind {
  std::string_view picture;
  ToolSlot slot;
  GuardedSound prompt;  ///< spoken when it is picked up
  // The needle turns back to this angle after each swing.
  float rotation = 0;
  // The point of the picture that setPosition() places; the scalpel's, near a corner, is what
  // lands on the points of the cut.
  Vec2 anchor{0.5f, 0.5f};
};

inline constexpr ToolSlot kSmallToolSlot{{100, 640}, {100, 710}};
inline constexpr ToolSlot kBandageSlot{{100, 640}, {100, 730}};

/// By Tool.
inline constexpr std::array<ToolKind, kToolCount> kToolKit{{
    {"ph5_tool_use4.png", {{100, 640}, {113.44f, 814.5f}}, {"It's time for injection.mp3", 1.93f}, -52},
    {"ph5_tool_use5.png", {{200, 640}, {113.44f, 710}}, {"make a cut with the scalpel.mp3", 2.01f}, 0, {0.9f, 0.9f}},
    {"ph5_tool_use6.png", {{150, 640}, {113.44f, 800}}, {"use the machine and remove unwanted fat.mp3", 3.26f}},
    {"ph5_tool_use7.png", kSmallToolSlot, {"clean the blood with the cotton.mp3", 2.22f}},
    {"ph5_tool_use8.png", kSmallToolSlot, {"Apply antiseptic lotion on the wounds.mp3", 3.0f}},
    {"ph5_tool_use9.png", kSmallToolSlot, {"now it's time for the stitches.mp3", 2.01f}, -90},
    {"ph5_tool_use10.png", kBandageSlot, {"apply the bandage.mp3", 1.8f}},
    {"ph5_tool_use11.png", kBandageSlot, {"apply another bandage.mp3", 2.22f}},
}};

// A number beyond the table makes at() throw, or fails to compile in a constant expression.
constexpr const ToolKind& kindOf(Tool tool) {
  return kToolKit.at(static_cast<std::size_t>(tool));
}

}  // namespace dornquill
