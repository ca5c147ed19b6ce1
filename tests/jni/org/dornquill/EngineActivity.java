package org.dornquill;

final class EngineActivity {
  static void showInterstitialAd() { Calls.note("showInterstitialAd"); }
  static void showMessageBox(String title, String text) { Calls.note("showMessageBox " + title + "/" + text); }
}
