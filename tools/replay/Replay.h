#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

#include "tools/harness/HeadlessGame.h"

namespace dornquill {

/// The line of dornquill-replay's output for an event, if it is of a kind that has one.
void printEvent(std::ostream& out, const GameEvent& event);

/// dornquill-replay, given its arguments and standard streams. Returns the exit status.
int runReplay(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& errors);

}  // namespace dornquill
