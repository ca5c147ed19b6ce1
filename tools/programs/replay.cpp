#include "tools/replay/Replay.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return dornquill::runReplay(arguments, std::cin, std::cout, std::cerr);
}
