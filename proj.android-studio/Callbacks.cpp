// The native methods of the Java classes in org.dornquill. Java calls them on any thread.

#include <string>

#include <jni.h>

#include "common/HostCallbacks.h"

namespace {

/// A text as the file system spells it. JNI's own conversion differs from UTF-8 beyond the 16-bit characters.
std::string toUtf8(JNIEnv& env, jstring text) {
  if (!text) return {};
  jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
  if (env.ExceptionCheck() == JNI_TRUE) return {};
  std::string utf8(env.GetArrayLength(bytes), '\0');
  env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
  return utf8;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_dornquill_AndroidJNI_getMountFilePath(JNIEnv* env, jclass /*owner*/, jstring folder) {
  dornquill::getMountFilePath(toUtf8(*env, folder));
}

JNIEXPORT jstring JNICALL Java_org_dornquill_AsyncExtractor_getKeyValue(JNIEnv* env, jclass /*owner*/) {
  return env->NewStringUTF(DORNQUILL_EXPANSION_KEY);
}

JNIEXPORT void JNICALL Java_org_dornquill_AndroidJNI_isAdColonyAdAvailable(JNIEnv* /*env*/, jclass /*owner*/) {
  dornquill::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_org_dornquill_AndroidJNI_AdColonyVideoShown(JNIEnv* /*env*/, jclass /*owner*/) {
  dornquill::AdColonyVideoShown();
}

JNIEXPORT void JNICALL Java_org_dornquill_AndroidJNI_saveShareCallback(JNIEnv* /*env*/, jclass /*owner*/) {
  dornquill::saveShareCallback();
}

JNIEXPORT void JNICALL Java_org_dornquill_AndroidJNI_ScaleMyView(JNIEnv* /*env*/, jclass /*owner*/, jfloat scale) {
  dornquill::ScaleMyView(scale);
}

}  // extern "C"
