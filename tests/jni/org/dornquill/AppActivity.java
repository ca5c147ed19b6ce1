package org.dornquill;

final class AppActivity {
  static void start() { System.loadLibrary("dornquill"); }

  static AppActivity showMore() { return noting("showMore"); }
  static AppActivity hideMore() { return noting("hideMore"); }
  static AppActivity mainScreenTrue() { return noting("mainScreenTrue"); }
  static AppActivity mainScreenFalse() { return noting("mainScreenFalse"); }
  static AppActivity getInstance() { return noting("getInstance"); }
  static void call_multilang(String code) { Calls.note("call_multilang " + code); }
  static void fail() { throw new IllegalStateException(); }

  private static AppActivity noting(String call) {
    Calls.note(call);
    return new AppActivity();
  }
}
