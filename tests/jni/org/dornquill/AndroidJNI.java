package org.dornquill;

final class AndroidJNI {
  static native void getMountFilePath(String folder);
  static native void isAdColonyAdAvailable();
  static native void AdColonyVideoShown();
  static native void saveShareCallback();
  static native void ScaleMyView(float scale);

  static void SaveImageAndroidJNI(String name) {
    Calls.note("SaveImageAndroidJNI " + name);
    saveShareCallback();
  }

  static void scaleView() { ScaleMyView(1.5f); }
}
