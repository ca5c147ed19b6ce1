#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/platform/Support.h"
#include "tests/support/Scratch.h"

namespace testing_support {

/// Where another program's standard output and standard error go, if not to what Process::output() reads.
struct Streams {
  static constexpr int kClosed = -1;

  std::optional<int> out = std::nullopt;  ///< a descriptor of this program's, or kClosed
  std::optional<int> errors = std::nullopt;
};

/// Another program, which does not outlive this object. It starts with the usual reactions to SIGPIPE and SIGXFSZ.
class Process {
 public:
  /// The words are as for env(1): changes to the environment, then the program and its arguments.
  explicit Process(std::vector<std::string> words, Streams streams = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  /// Standard output and standard error so far.
  std::string output() const;
  /// Waits until the program prints a text, after the last one that was waited for.
  bool prints(const std::string& text, std::chrono::milliseconds patience = kPatience);
  /// The processes that it has started and not yet reaped.
  std::vector<pid_t> children() const;
  /// Whether the program has ended, without waiting.
  bool hasEnded();
  /// Waits for the end. The exit status, or -1 if the program crashed or did not end.
  int finish();
  /// The signal that ended the program, once it has ended by one; 0 otherwise.
  int endingSignal() const { return endingSignal_; }

 private:
  TempFolder folder_;
  std::string outputPath_ = folder_.write("output", "");
  std::size_t outputSeen_ = 0;
  pid_t id_ = 0;
  std::optional<int> status_;
  int endingSignal_ = 0;
};

}  // namespace testing_support
