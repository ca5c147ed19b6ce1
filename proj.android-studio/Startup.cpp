/*
 * Builds the Java host and the game when Java loads the library, and hands them out by reference.
 * Both pointers are null until JNI_OnLoad has run, so neither accessor may be called before that.
 */
#include "proj.android-studio/Startup.h"

#include <memory>

#include "app/GameApplication.h"
#include "engine/core/Log.h"
#include "proj.android-studio/JavaHost.h"

namespace dornquill::android {
namespace {

std::unique_ptr<GameApplication> game;
std::unique_ptr<JavaHost> java;

}  // namespace

engine::Application& application() {
  return *game;
}

engine::Host& javaSide() {
  return *java;
}

/// The start-up hook.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::logInfo("main: the native library has started");
  java = std::make_unique<JavaHost>(*vm);
  game = std::make_unique<GameApplication>();
  return JNI_VERSION_1_6;
}

}  // namespace dornquill::android
