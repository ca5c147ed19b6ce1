/*
 * Keeps a store's values in a JSON file: the constructor reads it once, and flush() writes all of
 * them back. How loading fails decides whether saving is allowed. A damaged or oversized file is
 * first renamed out of the way; one that cannot be read, or cannot be renamed, turns mayWrite_
 * off, and flush() then does nothing.
 */
#include "engine/core/FileStore.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

template <class T>
bool fitsIn(const Json& number) {
  // Compared as a double, which holds every int and float exactly, before a conversion to T could
  // spoil the number.
  const auto value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

Store::Value toValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_integer() && fitsIn<int>(json)) return json.get<int>();
  if (json.is_number_float() && fitsIn<float>(json)) return json.get<float>();
  throw FileError("it holds a value that no store can have");
}

bool isThere(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

}  // namespace

std::map<std::string, Store::Value> parseStore(std::string_view text) {
  // Without exceptions, bad text yields a discarded value, which is no object either, so one check
  // covers both.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw FileError("not a JSON object");
  std::map<std::string, Store::Value> values;
  for (const auto& [key, value] : json.items()) {
    // Null is what JSON makes of an infinite float.
    if (!value.is_null()) values.emplace(key, toValue(value));
  }
  return values;
}

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  // No file is no failure: the store starts empty and may be written.
  if (!isThere(path_)) return;
  std::string text;
  try {
    text = readFile(path_, kLargestStore);
  } catch (const FileTooLarge& error) {
    setAside(error.what());
    return;
  } catch (const FileError& error) {
    // A pipe, a device, a folder or a file that the user may not read is someone's own, or out of reach, rather than
    // damaged: it is neither read nor replaced.
    mayWrite_ = false;
    logWarning("cannot load \"%s\": %s; it is left as it is", path_.c_str(), error.what());
    return;
  }
  try {
    // One bad value rejects the whole text, so values_ gets everything or stays empty.
    values_ = parseStore(text);
  } catch (const FileError& error) {
    setAside(error.what());
  }
}

void FileStore::flush() {
  if (!mayWrite_) return;
  Json json = Json::object();
  for (const auto& [key, value] : values_) json[key] = std::visit([](const auto& held) { return Json(held); }, value);
  try {
    // Strings that are not valid UTF-8 would make dump() throw; `replace` puts a substitute
    // character in instead.
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // Saved, it could not be loaded again.
    if (text.size() > kLargestStore) throw FileError("it would be larger than a store may be");
    writeFile(path_, text);
  } catch (const FileError& error) {
    // Only the first failure is logged, though later flushes still try to write.
    if (!std::exchange(warned_, true)) logWarning("cannot save \"%s\": %s", path_.c_str(), error.cause());
  }
}

void FileStore::setAside(const char* cause) {
  std::string aside = path_ + ".damaged";
  // Never renames over a file found there: if ".damaged" is taken, ".damaged2" is tried next.
  for (int number = 2; isThere(aside); ++number) aside = path_ + ".damaged" + std::to_string(number);
  std::error_code error;
  fs::rename(path_, aside, error);
  // After a failed rename the damaged file is still at path_, where a flush would replace it.
  mayWrite_ = !error;
  const std::string outcome = error ? "it is left as it is" : "it is set aside as \"" + aside + "\"";
  logWarning("cannot load \"%s\": %s; %s", path_.c_str(), cause, outcome.c_str());
}

}  // namespace engine
