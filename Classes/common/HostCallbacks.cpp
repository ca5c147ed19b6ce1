/*
 * Queues what the Java side reports as work for the main thread, where the store, the search paths
 * and the message box are then used.
 */
#include "common/HostCallbacks.h"

#include "engine/Services.h"
#include "engine/core/Files.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"

namespace dornquill {

using namespace engine;

namespace {

void reportAd(const char* message, bool available) {
  // Only the pointer is copied, so the text must outlive this call. Both callers pass string
  // literals, which do.
  runOnMainThread([message, available] {
    host().showMessageBox(message, message);
    store().set("isAdColonyAdAvailable", available);
  });
}

}  // namespace

void getMountFilePath(const std::string& mountedFolder) {
  runOnMainThread([folder = mountedFolder + "/Qorv"] {
    files().setSearchPaths({folder});
    logInfo("getMountFilePath  1: %s", folder.c_str());
    // The flag is set after the search path, so whoever sees it can already look for the content
    // there.
    store().set(kContentMountedKey, true);
    logInfo("getMountFilePath : %s", folder.c_str());
  });
}

void isAdColonyAdAvailable() {
  reportAd("AdColony ad Available", true);
}

void AdColonyVideoShown() {
  reportAd("AdColony Video Compelte", false);
}

void saveShareCallback() {
  runOnMainThread([] { logInfo("Sharing Done"); });
}

void ScaleMyView(float scale) {
  runOnMainThread([scale] { logInfo("ScaleMyView %g", scale); });
}

}  // namespace dornquill
