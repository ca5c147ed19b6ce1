#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// The key-value store. By itself it lives in memory; a subclass makes it last.
class Store {
 public:
  using Value = std::variant<bool, int, float, std::string>;

  virtual ~Store() = default;

  /// The key's value; false, 0 or empty if it is absent or of another type.
  template <class T>
  T get(const std::string& key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
  }

  /// Writes a value and flushes the store.
  void set(const std::string& key, const Value& value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    flush();
  }

 protected:
  virtual void flush() {}

  std::map<std::string, Value> values_;
};

}  // namespace engine
