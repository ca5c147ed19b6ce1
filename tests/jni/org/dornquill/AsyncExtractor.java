package org.dornquill;

final class AsyncExtractor {
  static native String getKeyValue();

  /** Mounts on a thread of its own, at a sub-folder whose name needs four bytes for one letter. */
  static void mountUnder(String folder) {
    Calls.note("key " + getKeyValue());
    new Thread(() -> AndroidJNI.getMountFilePath(folder + "/\uD83D\uDE00")).start();
  }
}
