// Lets a seeded random player loose on the game, and reports each run that it does not survive: the
// seed on standard error, and a script for dornquill-replay on standard output.

#include <csignal>
#include <iostream>

#include "engine/core/StandardStreams.h"
#include "tools/child/Trial.h"
#include "tools/harness/HeadlessGame.h"
#include "tools/harness/Usage.h"

// A sanitizer's report must end in a signal, so that the run that led to it is saved.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __asan_default_options() {
  return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
  return "abort_on_error=1:print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace {

using dornquill::Trial;

const dornquill::Usage usage{.program = "dornquill-child", .text = "usage: dornquill-child FIRST_SEED EVENTS\n"};
std::uint64_t seed = 0;
const Trial* trialUnderWay = nullptr;

void report(std::string_view what) {
  std::cerr << "seed " << seed << ": " << what << '\n';
  if (trialUnderWay) std::cout << trialUnderWay->script() << std::flush;
}

/// Not safe in a signal handler, but the process is lost anyway.
void reportCrash(int signalNumber) {
  std::signal(signalNumber, SIG_DFL);
  report("crashed");  // NOLINT(bugprone-signal-handler)
  std::raise(signalNumber);
}

/// Plays one seed after another until `events` have been made. Returns how many of them failed.
int playTrials(std::int64_t events) {
  const std::uint64_t firstSeed = seed;
  std::int64_t made = 0;
  int failed = 0;
  do {
    Trial trial(seed);
    trialUnderWay = &trial;
    try {
      trial.run();
    } catch (const std::runtime_error& error) {
      report(error.what());
      ++failed;
    }
    trialUnderWay = nullptr;
    made += trial.eventCount();
    ++seed;
  } while (made < events);
  std::cerr << "seeds " << firstSeed << " to " << seed - 1 << ", " << made << " random events: " << failed
            << " of the runs went wrong\n";
  return failed;
}

}  // namespace

int main(int argc, char** argv) try {
  engine::guardStandardStreams(usage.program);
  if (const std::optional<int> status = usage.answer({argv + 1, argv + argc})) return *status;
  if (argc != 3) throw std::invalid_argument("two numbers are needed");
  seed = dornquill::parseWholeNumber(argv[1]);
  const auto events = static_cast<std::int64_t>(dornquill::parseWholeNumber(argv[2], INT64_MAX));
  engine::setLogSink([](engine::LogLevel, std::string_view) {});  // a trial checks for missing files itself
  std::signal(SIGABRT, reportCrash);
#ifndef __SANITIZE_ADDRESS__
  std::signal(SIGSEGV, reportCrash);
#endif
  return playTrials(events) == 0 ? 0 : 1;
} catch (const std::exception& error) {
  return usage.refuse(error.what());
}
