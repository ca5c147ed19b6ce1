/*
 * Finds the finished steps of a view through a table that must keep the order of View.
 */
#include "common/GameState.h"

namespace dornquill {

FinishedTools& Progress::of(View view) {
  const std::array byView{&Eye_Finish_Tool,        &Face_Finish_Tool,   &Lip_Finish_Tool,     &Nose_Finish_Tool,
                          &eyebrow_Finish_Tool,    &but_Finish_Tool,    &stomach_Finish_Tool, &stomach_r_Finish_Tool,
                          &stomach_rl_Finish_Tool, &hand_r_Finish_Tool, &hand_l_Finish_Tool,  &leg_r_Finish_Tool,
                          &leg_l_Finish_Tool,      &bandage_Finish_Tool};
  // kEyeView gives index 0 and kBandageView 13. kNoView gives -1, which becomes a huge index and
  // makes at() throw.
  return *byView.at(view - kEyeView);
}

}  // namespace dornquill
