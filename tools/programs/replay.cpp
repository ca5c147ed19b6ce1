/*
 * Hands the arguments after the program's name, and standard input as a bare descriptor, to
 * runReplay, whose result becomes the exit status.
 */
#include "tools/replay/Replay.h"

#include <iostream>
#include <vector>

#include <unistd.h>

#include "engine/core/StandardStreams.h"

int main(int argc, char** argv) {
  engine::guardStandardStreams("dornquill-replay");
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return dornquill::runReplay(arguments, STDIN_FILENO, std::cout, std::cerr);
}
