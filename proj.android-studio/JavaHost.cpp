/*
 * Calls static Java methods by name through JNI. Both public methods lead into call(), which opens
 * a Visit for the thread, looks the class and the method up afresh, turns the texts into Java
 * strings and makes the call. The Visit's destructor then frees the references and undoes its own
 * attachment, so nothing but the virtual machine is kept between calls.
 */
#include "proj.android-studio/JavaHost.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace dornquill::android {
namespace {

/// One call's stay in the virtual machine: attaches the thread if need be, and frees the call's references.
class Visit {
 public:
  explicit Visit(JavaVM& vm) : vm_(vm) {
    void* env = nullptr;
    // GetEnv leaves env null on a detached thread, and attaching fills it. attached_ records only
    // an attachment made here, so a thread that was attached before the visit stays attached after
    // it.
    attached_ = vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED && vm.AttachCurrentThread(&env, nullptr) == JNI_OK;
    env_ = static_cast<JNIEnv*>(env);
    if (env_) env_->PushLocalFrame(kMostReferences);
  }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;
  ~Visit() {
    if (env_) env_->PopLocalFrame(nullptr);
    if (attached_) vm_.DetachCurrentThread();
  }

  /// Null if the virtual machine has ended.
  JNIEnv* env() const { return env_; }

 private:
  // A call makes at most three: the class with two strings, or with one string and a returned
  // object.
  static constexpr int kMostReferences = 8;

  JavaVM& vm_;
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

}  // namespace

bool JavaHost::callStatic(const engine::JavaMethod& method, std::optional<std::string_view> text) {
  return text ? call(method, {*text}) : call(method, {});
}

void JavaHost::showMessageBox(std::string_view title, std::string_view text) {
  call({"org/dornquill/EngineActivity", "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"}, {title, text});
}

bool JavaHost::call(const engine::JavaMethod& method, std::initializer_list<std::string_view> texts) {
  const Visit visit(vm_);
  JNIEnv* env = visit.env();
  if (!env) return false;

  const std::string className(method.className);
  const std::string name(method.name);
  const std::string signature(method.signature);
  jclass owner = env->FindClass(className.c_str());
  jmethodID id = owner ? env->GetStaticMethodID(owner, name.c_str(), signature.c_str()) : nullptr;
  if (!id) {
    env->ExceptionClear();
    engine::logWarning("cannot find the Java method %s.%s%s", className.c_str(), name.c_str(), signature.c_str());
    return false;
  }

  std::vector<jvalue> arguments;
  for (const std::string_view text : texts) arguments.push_back({.l = env->NewStringUTF(std::string(text).c_str())});
  // JNI has a separate function for each kind of result. Here a method must return nothing or an
  // object, and that object's reference goes with the visit's frame.
  if (signature.ends_with(")V")) {
    env->CallStaticVoidMethodA(owner, id, arguments.data());
  } else {
    env->CallStaticObjectMethodA(owner, id, arguments.data());
  }
  if (env->ExceptionCheck() == JNI_TRUE) {
    env->ExceptionClear();
    engine::logWarning("the Java method %s.%s threw an exception", className.c_str(), name.c_str());
  }
  // True means that the method was found and called, even if it threw.
  return true;
}

}  // namespace dornquill::android
