#pragma once

#include <initializer_list>

#include <jni.h>

#include "engine/core/Host.h"

namespace dornquill::android {

/// Calls the Java side, from any thread. A missing method or a Java exception is a warning, and is not left pending.
class JavaHost final : public engine::Host {
 public:
  explicit JavaHost(JavaVM& vm) : vm_(vm) {}

  bool callStatic(const engine::JavaMethod& method, std::optional<std::string_view> text) override;
  void showMessageBox(std::string_view title, std::string_view text) override;

 private:
  bool call(const engine::JavaMethod& method, std::initializer_list<std::string_view> texts);

  JavaVM& vm_;
};

}  // namespace dornquill::android
