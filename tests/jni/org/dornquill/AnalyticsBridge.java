package org.dornquill;

final class AnalyticsBridge {
  static void setTrackerWithTrackingId(String id) { Calls.note("setTrackerWithTrackingId " + id); }
  static void sendScreen(String name) { Calls.note("sendScreen " + name); }
}
