#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace dornquill {

/// dornquill-replay, given its arguments and standard streams. Returns the exit status.
int runReplay(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& errors);

}  // namespace dornquill
