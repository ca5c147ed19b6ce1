#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Store.h"

namespace engine {

/// The values in a store's text, which is one flat JSON object. Throws FileError if it is anything else.
std::map<std::string, Store::Value> parseStore(std::string_view text);

/// The most bytes that a store's file may hold. Settings take a few hundred.
inline constexpr std::size_t kLargestStore = 1 << 20;

/// A store that lasts. A damaged file is set aside, and what is not a regular file, or cannot be read, is left alone;
/// if the file cannot be written, the values last for this run.
class FileStore final : public Store {
 public:
  explicit FileStore(std::string path);

 private:
  void flush() override;
  void setAside(const char* cause);

  std::string path_;
  bool mayWrite_ = true;  ///< false while a file that could not be read is still in the way
  bool warned_ = false;
};

}  // namespace engine
