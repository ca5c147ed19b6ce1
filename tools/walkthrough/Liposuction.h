#pragma once

#include "tools/harness/Player.h"

namespace dornquill {

/// The hints of a liposuction scene go once the cut or the stitching has begun. The player then carries on with the
/// tool that lies on the body.
void moveInLiposuction(Player& player);

}  // namespace dornquill
