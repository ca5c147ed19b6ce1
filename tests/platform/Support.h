#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace testing_support {

inline constexpr std::chrono::minutes kPatience{1};

/// Waits for something that another thread or program does. False if it has not happened in time.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience = kPatience);

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::string& value);
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable();

 private:
  std::string name_;
  std::optional<std::string> before_;
};

struct Pixels {
  static Pixels load(const std::string& pngPath);
  void save(const std::string& pngPath);

  /// From the bottom-left corner.
  engine::Color at(int x, int y) const { return colors.at((height - 1 - y) * width + x); }

  int width = 0;
  int height = 0;
  std::vector<engine::Color> colors;  ///< row by row from the top
};

/// The largest difference in red, green or blue.
int difference(engine::Color a, engine::Color b);

}  // namespace testing_support
