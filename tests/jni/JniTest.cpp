/*
 * Runs the native side against a real Java virtual machine, in both directions. Outgoing calls go
 * through the host to Java classes that note them, and takeCalls() fetches those notes for
 * comparison. Incoming callbacks are started from Java and take effect when the engine runs a
 * frame. The machine is started once and shared by all tests, while each test has its own engine,
 * store and log.
 */
#include <array>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <jni.h>

#include "common/GoogleAnalytics.h"
#include "common/HostCallbacks.h"
#include "common/demoClass.h"
#include "engine/Engine.h"
#include "engine/core/Store.h"
#include "engine/recording/Recorders.h"
#include "proj.android-studio/Startup.h"
#include "tests/support/Scratch.h"

// NOLINTBEGIN(bugprone-reserved-identifier)
/// The virtual machine handles its own segmentation faults, and never frees its memory.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:detect_leaks=0";
}
// NOLINTEND(bugprone-reserved-identifier)

/// By this name System.loadLibrary() finds a library that is linked into the program.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_dornquill(JavaVM* vm, void* reserved) {
  // A library linked into the program has to ask for JNI 1.8 or later, or the machine refuses it.
  // So the result for 1.6 is translated, and anything else counts as a failure.
  return JNI_OnLoad(vm, reserved) == JNI_VERSION_1_6 ? JNI_VERSION_1_8 : JNI_ERR;
}

namespace dornquill {
namespace {

using namespace engine;
using namespace testing;
using namespace testing_support;

/// A real virtual machine that checks every JNI call, and in which the app has loaded its library.
JNIEnv& startJava() {
  // The options point into these two strings, so both have to live until the machine has been
  // created.
  std::string classPath = "-Djava.class.path=" JAVA_SIDE_JAR;
  std::string checks = "-Xcheck:jni";
  std::array<JavaVMOption, 2> options{{{classPath.data(), nullptr}, {checks.data(), nullptr}}};
  JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
  JavaVM* vm = nullptr;
  void* started = nullptr;
  if (JNI_CreateJavaVM(&vm, &started, &arguments) != JNI_OK) throw std::runtime_error("Java does not start");
  JNIEnv& env = *static_cast<JNIEnv*>(started);
  jclass activity = env.FindClass("org/dornquill/AppActivity");
  env.CallStaticVoidMethod(activity, env.GetStaticMethodID(activity, "start", "()V"));
  // An exception thrown in Java does not cross into C++ by itself; it stays pending and has to be
  // asked for.
  if (env.ExceptionCheck() == JNI_TRUE) throw std::runtime_error("Java does not load the library");
  return env;
}

JNIEnv& java() {
  // A process can have only one machine, so the first caller starts it and later ones share it.
  // The reference belongs to the thread that started it, so the tests must stay on that thread.
  static JNIEnv& env = startJava();
  return env;
}

class Jni : public Test {
 protected:
  // The machine outlives each test, so calls noted earlier are fetched and dropped before a test
  // begins.
  Jni() { takeCalls(); }

  std::string takeCalls() {
    jclass calls = env.FindClass("org/dornquill/Calls");
    jmethodID take = env.GetStaticMethodID(calls, "take", "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(env.CallStaticObjectMethod(calls, take));
    EXPECT_FALSE(env.ExceptionCheck());
    std::string taken(env.GetStringUTFLength(text), '\0');
    // The buffer is sized in bytes, but the region is given in UTF-16 units. The two lengths
    // differ as soon as the text is not plain ASCII.
    env.GetStringUTFRegion(text, 0, env.GetStringLength(text), taken.data());
    return taken;
  }

  void callBack(std::string_view method) {
    ASSERT_TRUE(host().callStatic({"org/dornquill/AndroidJNI", method, "()V"}, std::nullopt));
    // A callback takes effect with the next frame, so one is run before the caller looks at the
    // result.
    running.runFrame();
  }

  JNIEnv& env = java();
  testing_support::TempFolder folder;
  LogCapture log;
  BlindGraphics blindGraphics;
  RecordingAudio audioDevice{[](auto, auto) {}};
  Store memoryStore;
  Engine running{{blindGraphics, audioDevice, memoryStore, android::javaSide(), folder.path(), folder.path()}};
};

TEST_F(Jni, EveryOutgoingCallReachesItsMethod) {
  demoClass::QorvPromotion_ShowMoreButton();
  demoClass::QorvPromotion_HideMoreButton();
  demoClass::QorvPromotion_ShowHomeScreenPopup(true);
  demoClass::QorvPromotion_ShowHomeScreenPopup(false);
  demoClass::ShowFullScreenAd();
  demoClass::Open_Share_Sheet();
  demoClass::getInstance();
  // The thread is joined before the notes are read, so its call is complete and comes last in the
  // list.
  std::jthread([] { GoogleAnalytics::sendScreen("From a thread that Java does not know"); }).join();

  EXPECT_EQ(takeCalls(),
            "showMore;hideMore;mainScreenTrue;mainScreenFalse;showInterstitialAd;SaveImageAndroidJNI Image_Save.png;"
            "getInstance;sendScreen From a thread that Java does not know;");
  running.runFrame();
  EXPECT_THAT(log.infos, Contains("Sharing Done"));
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(Jni, TheStartUpHookMakesTheGame) {
  ASSERT_TRUE(android::application().launch());
  EXPECT_THAT(takeCalls(), MatchesRegex("call_multilang 13;setTrackerWithTrackingId [^;]+;hideMore;"));
}

TEST_F(Jni, AMissingClassOrMethodAndAnExceptionAreOnlyWarnings) {
  EXPECT_FALSE(host().callStatic({"org/dornquill/Absent", "showMore", "()V"}, std::nullopt));
  EXPECT_FALSE(host().callStatic({"org/dornquill/AppActivity", "absent", "()V"}, std::nullopt));
  // The method exists and was called, so the result is true even though it threw.
  EXPECT_TRUE(host().callStatic({"org/dornquill/AppActivity", "fail", "()V"}, std::nullopt));
  // A further call shows that the exception is no longer pending, since a pending one would stand
  // in its way.
  demoClass::getInstance();

  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Absent"), HasSubstr("absent"), HasSubstr("exception")));
  EXPECT_EQ(takeCalls(), "getInstance;");
}

TEST_F(Jni, AMountReportedOnAnotherThreadTakesEffectWithAFrame) {
  // The folder's name lies outside the 16-bit range. Java's modified UTF-8 writes it as two
  // surrogates in six bytes, the file system in four, so the path is found only if it is converted
  // properly.
  std::filesystem::create_directories(folder.path() + "/\U0001F600/Qorv");
  folder.writeBlankPicture("\U0001F600/Qorv/mounted.png", 1, 1);

  host().callStatic({"org/dornquill/AsyncExtractor", "mountUnder", "(Ljava/lang/String;)V"}, folder.path());
  // No frame has run since the call, so the flag cannot be set yet, however fast the other thread
  // is.
  EXPECT_FALSE(store().get<bool>(kContentMountedKey));
  // If no mount is ever reported, the loop ends after 30 s and the check below fails instead of
  // hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!store().get<bool>(kContentMountedKey) && std::chrono::steady_clock::now() < deadline) running.runFrame();

  EXPECT_TRUE(textures().get("mounted.png"));
  EXPECT_EQ(takeCalls(), "key " DORNQUILL_EXPANSION_KEY ";");
}

TEST_F(Jni, TheOtherCallbacksReachTheGame) {
  callBack("isAdColonyAdAvailable");
  EXPECT_TRUE(store().get<bool>("isAdColonyAdAvailable"));
  // Takes back the flag that the callback before it had set.
  callBack("AdColonyVideoShown");
  EXPECT_FALSE(store().get<bool>("isAdColonyAdAvailable"));
  callBack("scaleView");

  EXPECT_THAT(log.infos, Contains("ScaleMyView 1.5"));
  EXPECT_EQ(takeCalls(),
            "showMessageBox AdColony ad Available/AdColony ad Available;"
            "showMessageBox AdColony Video Compelte/AdColony Video Compelte;");
}

}  // namespace
}  // namespace dornquill
