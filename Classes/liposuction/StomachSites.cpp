/*
 * Holds the constant tables that steer the treatment of the upper and the lower stomach; no
 * function is defined here. The scene reads targets, resting places and hints from them, while
 * Wound walks the point lists by index, so a list's length decides how many points the scalpel
 * must reach or how many stitches close the wound. The sites hold spans into these arrays and
 * Wound refers to its plan, so all of it must live in static storage. Heights grow upward.
 */
#include "liposuction/Site.h"

namespace dornquill {
namespace {

// clang-format off
constexpr auto kUpperCutPath = std::to_array<Vec2>({
    {620, 767}, {614, 761}, {612, 756}, {609, 750}, {606, 744}, {602, 736}, {599, 731}, {597, 725}, {595, 718},
    {593, 712}, {591, 707}, {589, 698}, {588, 692}, {586, 684}, {585, 678}, {584, 672}, {584, 666}, {584, 661},
    {583, 653}, {582, 647}, {583, 643}, {583, 636}, {584, 631}, {585, 616}, {586, 609}, {587, 599}, {590, 592},
});
// Runs from the bottom up, against the cut: the opening is revealed from its top, so a falling
// percentage closes its lower end first. The heights lie 17.5 points apart on average, near the 20
// by which each swing leaves the needle higher.
constexpr auto kUpperStitches = std::to_array<Vec2>({
    {609, 594}, {607, 613}, {606, 632}, {605, 648}, {608, 667}, {613, 686}, {615, 703}, {623, 719}, {630, 734},
});
// Ten points at a cutStep of 10 open the wound to exactly 100 per cent. Adding or dropping a point
// calls for a new step.
constexpr auto kLowerCutPath = std::to_array<Vec2>({
    {547, 583}, {543, 580}, {540, 577}, {536, 574}, {533, 571}, {531, 567}, {529, 563}, {528, 559}, {527, 555},
    {526, 550},
});
// Five stitches at a stitchStep of 20 close the full 100 per cent. A swing takes the needle 30 to
// the left and the lift of {30, 10} brings it back 10 higher, close to the average spacing here of
// 10.25.
constexpr auto kLowerStitches = std::to_array<Vec2>({
    {548, 525}, {548, 535}, {551, 547}, {556, 558}, {562, 566},
});
// clang-format on

constexpr float kWideNeedleTip = 80;

// One arrow can serve all eight tools, as the whole cut lies between the heights 550 and 583 and
// its leftmost point is 13 points to the right of this place.
constexpr Arrow kLowerArrow = arrowRight(512.79f, 548.94f);

}  // namespace

// The extern declaration in Site.h gives this constant external linkage, which constexpr alone
// would not. The 27 cut points at 3.8 per cent add up to 102.6, while 26 would stop at 98.8. A
// finger at slideFrom has the first point, {620, 767}, 75 to its right and 52 above it, inside the
// 200 by 100 that cut() accepts; a moved slide has to keep within that reach.
constexpr Site kUpperStomach{
    .entry = {.hand = {619, 663}, .target = {580, 625, 260, 200}},
    // The scalpel's arrow points at the top of the cut's line. Pointing at its middle, it ran 50 points under the
    // scalpel's target, and a blade brought along it and worked across it stayed 8 points under the target.
    .arrows = {arrowDown(608.63f, 709.68f), arrowRight(580, 740), arrowRight(559.71f, 669.74f),
               arrowRight(553.72f, 672.74f), arrowRight(553.72f, 672.74f), arrowRight(570.69f, 674.73f),
               arrowRight(550, 674.73f), arrowRight(550, 674.73f)},
    .wound = {.line = {"ph5_left_stomach_line.png", {620, 663}},
              .opening = {"ph5_LStomach_Uinjury.png", {622, 669}},
              .cover = {"ph5_LStomach_Uinjury_1.png", {625, 669}},
              .cutPath = kUpperCutPath,
              .cutStep = 3.8f,
              .stitchPoints = kUpperStitches},
    .injection = {.target = {608.63f, 665.75f, 50, 50},
                  .rest = {502, 590},
                  .hand = {460, 490},
                  .burst = {622.61f, 669.74f}},
    .cut = {.target = {623.11f, 747.11f, 100, 100},
            .rest = {613, 760},
            .slideFrom = {545, 715},
            .slideTo = {520, 545},
            .burst = {611.63f, 674.73f}},
    .suction = {.target = {615.62f, 660.76f, 100, 100},
                .wandShift = {0, 0},
                .skinPatch = {"ph5_left_stomach_part.png", {601, 665}},
                .burst = {612.62f, 676.73f}},
    .rubbing = {.cottonTarget = {608.63f, 670.74f, 100, 200},
                .lotionTarget = {608.63f, 670.74f, 100, 200},
                .burst = {624.6f, 655.76f}},
    // The needle's arrow points along a line 27 points above its target: a tip brought along it and worked across it
    // stays 9 points short, so the tip reaches further.
    .stitching = {.tipSide = kWideNeedleTip,
                  .target = {614.62f, 597.86f, 50, 50},
                  .rest = {718, 643},
                  .hand = {680, 616.83f},
                  .lift = {30, 20},
                  .burst = {624.6f, 655.76f}},
    .dressing = {.target = {608.63f, 670.74f, 50, 100}, .rest = {624, 667}, .burst = {615.62f, 663.75f}},
};

// The wand's picture at {645, 569} fits the upper wound, and wandShift brings it to {585, 419} for
// this one. An exitTime of 0 makes the emptied syringe jump away after its short delay, without a
// slide.
constexpr Site kLowerStomach{
    .entry = {.hand = {550, 525.98f}, .handWait = 0.5f, .target = {530, 490, 200, 250}, .toolWait = 0.1f},
    .arrows = {kLowerArrow, kLowerArrow, kLowerArrow, kLowerArrow, kLowerArrow, kLowerArrow, kLowerArrow, kLowerArrow},
    .wound = {.line = {"ph5_left_stomach_Lline.png", {555, 543}},
              .opening = {"ph5_LStomach_Linjury.png", {557, 541}},
              .cover = {"ph5_LStomach_Linjury_1.png", {557, 541}},
              .coverOverStitches = true,
              .lineGoesAtFirstCut = true,
              .cutPath = kLowerCutPath,
              .cutStep = 10,
              .stitchPoints = kLowerStitches,
              .stitchStep = 20},
    .injection = {.target = {570.69f, 554.93f, 50, 50},
                  .rest = {440, 472},
                  .hand = {403.97f, 380},
                  .burst = {563.7f, 552.93f},
                  .exitTime = 0},
    .cut = {.target = {560.71f, 539.95f, 100, 100},
            .rest = {550, 585},
            .slideFrom = {480, 540},
            .slideTo = {460, 495},
            .burst = {562.71f, 544.95f},
            .armingHidesSlide = true},
    .suction = {.target = {560.71f, 552.93f, 100, 100},
                .wandShift = {-60, -150},
                .skinPatch = {"ph5_left_stomach_Lpart.png", {542, 563}},
                .burst = {556.72f, 547.94f}},
    .rubbing = {.cottonTarget = {560.71f, 549.94f, 100, 200},
                .lotionTarget = {560.71f, 549.94f, 100, 200},
                .burst = {568.7f, 548.94f}},
    .stitching = {.target = {553.72f, 530.97f, 50, 50},
                  .rest = {650, 583},
                  .hand = {700, 616.83f},
                  .lift = {30, 10},
                  .burst = {565.7f, 542.95f}},
    .dressing = {.target = {564.7f, 548.94f, 50, 100},
                 .rest = {556, 547},
                 .burst = {560.71f, 538.96f},
                 .firstPicture = "ph5_small_bandage1.png",
                 .secondPicture = "ph5_small_bandage2.png",
                 .removesStitches = true},
};

}  // namespace dornquill
