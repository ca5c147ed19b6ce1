/*
 * Turns the command line into an Options in one pass, where repeating a switch changes nothing and
 * a later --content replaces an earlier one.
 */
#include "proj.desktop/Options.h"

namespace dornquill::desktop {

Options parseOptions(std::span<const std::string_view> arguments) {
  Options options;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (*argument == "--help") {
      options.help = true;
    } else if (*argument == "--version") {
      options.version = true;
    } else if (*argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (*argument == "--verbose") {
      options.verbose = true;
    } else if (*argument == "--content") {
      // Steps on to the value, so the loop does not read it as an option: "--content --help" names
      // a folder called --help.
      if (++argument == arguments.end() || argument->empty()) throw UsageError("--content needs a folder");
      options.content = *argument;
    } else {
      throw UsageError("unknown option \"" + std::string(*argument) + "\"");
    }
  }
  return options;
}

}  // namespace dornquill::desktop
