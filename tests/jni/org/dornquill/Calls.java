package org.dornquill;

/** What the native code has called. */
final class Calls {
  private static final StringBuffer noted = new StringBuffer();

  static void note(String call) {
    noted.append(call).append(';');
  }

  static String take() {
    String calls = noted.toString();
    noted.setLength(0);
    return calls;
  }
}
