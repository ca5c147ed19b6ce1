/*
 * Holds the measurements of the two limb sites as constants. Each Site gathers what the scene
 * needs for one area: where to tap, the arrows, the wound's pictures and paths, and the places
 * that belong to each treatment. Parts 3 and 4 use the hand, Parts 5 and 6 the leg, and the
 * mirrored scene of each pair works from the same numbers.
 */
#include "liposuction/Site.h"

namespace dornquill {
namespace {

// clang-format off
constexpr auto kHandCutPath = std::to_array<Vec2>({
    {589, 797}, {586, 793}, {583, 789}, {580, 784}, {576, 778}, {571, 771}, {567, 765}, {563, 758}, {560, 754},
    {557, 749}, {553, 743}, {551, 736}, {549, 729}, {547, 722}, {545, 717}, {542, 710}, {540, 702}, {538, 695},
    {536, 688}, {535, 684}, {535, 679}, {533, 673}, {533, 666}, {533, 658}, {534, 654}, {535, 648}, {535, 637},
});
// The stitches run the opposite way to the cut: their y rises from 630 to 768, while the cut's
// falls from 797 to 637.
constexpr auto kHandStitches = std::to_array<Vec2>({
    {557, 630}, {558, 648}, {561, 666}, {565, 684}, {570, 702}, {576, 721}, {584, 739}, {592, 754}, {601, 768},
});
// The scalpel's rest in kLeg is this path's first point, {613, 523}, so a change to the start
// concerns both places.
constexpr auto kLegCutPath = std::to_array<Vec2>({
    {613, 523}, {612, 519}, {611, 513}, {609, 508}, {608, 500}, {608, 494}, {607, 487}, {606, 480}, {605, 474},
    {605, 469}, {604, 463}, {603, 456}, {603, 450}, {603, 445}, {602, 438}, {602, 431}, {602, 426}, {602, 420},
    {601, 414}, {601, 408}, {601, 403}, {602, 397}, {602, 392}, {603, 386}, {603, 378}, {604, 371}, {605, 363},
    {607, 354}, {609, 347},
});
// Nine stitches, as on the hand, and again against the direction of the cut, from y 341 up to 480.
constexpr auto kLegStitches = std::to_array<Vec2>({
    {629, 341}, {627, 359}, {626, 376}, {625, 394}, {626, 410}, {627, 429}, {627, 446}, {627, 464}, {630, 480},
});
// clang-format on

constexpr Arrow kHandArrow = arrowRight(500, 696.7f);
// Shared by five of the leg's eight arrows, so moving it moves them all.
constexpr Arrow kLegArrow = arrowRight(552.72f, 413.16f);

}  // namespace

// The scene looks an arrow up by the tool's number, so the eight must keep their order; the sixth,
// at y 635.8, is level with the stitching target at y 638.79. The wound uses pictures named for
// the stomach, turned by 10. constexpr alone would give internal linkage, so a Site that other
// files point to has to be declared extern before this line.
constexpr Site kHand{
    .entry = {.hand = {590, 748.61f}, .target = {550, 740, 200, 200}},
    .arrows = {arrowDown(599.65f, 783.55f), kHandArrow, kHandArrow, kHandArrow, kHandArrow, arrowRight(505.8f, 635.8f),
               kHandArrow, kHandArrow},
    .wound = {.line = {"ph5_left_stomach_line.png", {579, 700}},
              .opening = {"ph5_LStomach_Uinjury.png", {582, 704}},
              .cover = {"ph5_LStomach_Uinjury_1.png", {584, 703}},
              .rotation = 10,
              .cutPath = kHandCutPath,
              .cutStep = 3.8f,
              .stitchPoints = kHandStitches},
    .injection = {.target = {578.68f, 736.63f, 50, 50},
                  .rest = {480, 660},
                  .hand = {470, 540},
                  .burst = {578.68f, 720.66f}},
    .cut = {.target = {567.7f, 730.64f, 100, 100},
            .rest = {592, 801},
            .slideFrom = {520, 755},
            .slideTo = {465, 590},
            .burst = {572.69f, 713.67f}},
    .suction = {.target = {615.62f, 660.76f, 100, 100},
                .wandShift = {-50, 0},
                .skinPatch = {"ph5_left_hand_part.png", {552, 716}},
                .burst = {587.66f, 700.69f}},
    .rubbing = {.cottonTarget = {580.68f, 714.67f, 100, 200},
                .lotionTarget = {608.63f, 670.74f, 100, 200},
                .burst = {571.69f, 707.68f}},
    .stitching = {.target = {570.69f, 638.79f, 50, 50},
                  .rest = {666, 688},
                  .hand = {690.5f, 659.76f},
                  .lift = {30, 15},
                  .burst = {578.68f, 699.69f}},
    .dressing = {.target = {608.63f, 706.68f, 50, 100}, .rest = {582, 703}, .burst = {583.67f, 702.69f}},
};

// Opening and cover share one position, {627, 422}, and cotton and lotion share one target. Unlike
// the hand, the leg sets its own finger offsets for the needle and its tip, and gives the wound no
// rotation.
constexpr Site kLeg{
    .entry = {.hand = {600, 435.13f}, .target = {580, 400, 200, 200}},
    .arrows = {arrowDown(626.6f, 468.07f), arrowRight(569.69f, 491.04f), kLegArrow, kLegArrow, kLegArrow,
               arrowRight(552.72f, 350), kLegArrow, kLegArrow},
    .wound = {.line = {"ph5_left_leg_line.png", {630, 414}},
              .opening = {"ph5_Leg_injury.png", {627, 422}},
              .cover = {"ph5_Leg_injury_1.png", {627, 422}},
              .cutPath = kLegCutPath,
              .cutStep = 3.5f,
              .stitchPoints = kLegStitches},
    .injection = {.target = {628.6f, 413.16f, 50, 50},
                  .rest = {514, 348},
                  .hand = {483.84f, 260},
                  .burst = {633.59f, 425.14f}},
    .cut = {.target = {641.58f, 493.03f, 100, 100},
            .rest = {613, 523},
            .slideFrom = {540, 478},
            .slideTo = {535, 300},
            .burst = {635.59f, 426.14f}},
    .suction = {.target = {632.59f, 414.16f, 100, 100},
                .wandShift = {10, -270},
                .skinPatch = {"ph5_left_leg_part.png", {545, 399}},
                .burst = {633.59f, 423.15f}},
    .rubbing = {.cottonTarget = {626.6f, 415.16f, 100, 200},
                .lotionTarget = {626.6f, 415.16f, 100, 200},
                .burst = {626.6f, 425.14f}},
    .stitching = {.needleFromFinger = {-20, 50},
                  .tipFromFinger = {-110, 0},
                  .target = {635.59f, 358.25f, 50, 50},
                  .rest = {737, 400},
                  .hand = {700, 359.25f},
                  .lift = {30, 15},
                  .burst = {629.6f, 400.18f}},
    .dressing = {.target = {628.6f, 423.15f, 50, 100}, .rest = {633, 413}, .burst = {629.6f, 430.13f}},
};

}  // namespace dornquill
