#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A static Java method, in JNI notation.
struct JavaMethod {
  std::string_view className;
  std::string_view name;
  std::string_view signature;
};

/// The app round the engine: the Java side on a phone, or whatever plays its role.
class Host {
 public:
  virtual ~Host() = default;

  /// Calls a method that takes one text or nothing, and drops its result. False if there is no such method.
  virtual bool callStatic(const JavaMethod& method, std::optional<std::string_view> text) = 0;
  virtual void showMessageBox(std::string_view title, std::string_view text) = 0;
};

}  // namespace engine
