#pragma once

#include <ostream>
#include <span>
#include <string>

#include "tools/harness/HeadlessGame.h"

namespace dornquill {

/// The line of dornquill-replay's output for an event, if it is of a kind that has one.
void printEvent(std::ostream& out, const GameEvent& event);

/// dornquill-replay, given its arguments, the descriptor of its standard input, and its standard output and error.
/// Returns the exit status.
int runReplay(std::span<const std::string> arguments, int in, std::ostream& out, std::ostream& errors);

}  // namespace dornquill
