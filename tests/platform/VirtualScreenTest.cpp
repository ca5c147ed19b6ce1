#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "tests/platform/VirtualScreen.h"

namespace {

using namespace testing;
using namespace testing_support;

// In the place of Xvfb, one that fails as Xvfb does where it may not make its sockets: it says so for each display
// that it tries, some three hundred thousand lines, and then gives up.
constexpr auto kFailingServer = R"(#!/bin/sh
yes '_XSERVTransmkdir: Mode of /tmp/.X11-unix should be set to 1777
_XSERVTransSocketCreateListener: failed to bind listener' | head -n 300000
printf '(EE) \nFatal server error:\n(EE) Failed to find a socket to listen on(EE) \n' >&2
exit 1
)";

TEST(VirtualScreen, ThatCannotStartSaysWhyAtOnceAndInAFewLines) {
  const TempFolder bin;
  std::filesystem::permissions(bin.write("Xvfb", kFailingServer), std::filesystem::perms::all);
  const ScopedVariable path("PATH", bin.path() + ":" + std::getenv("PATH"));

  const auto start = std::chrono::steady_clock::now();
  try {
    VirtualScreen screen(800, 600);
    FAIL() << "it started";
  } catch (const std::runtime_error& error) {
    const std::string what = error.what();
    EXPECT_THAT(what, StartsWith("Xvfb ended with status 1, saying:"));
    EXPECT_THAT(what, HasSubstr("Mode of /tmp/.X11-unix should be set to 1777"));
    EXPECT_THAT(what, HasSubstr("Failed to find a socket to listen on"));
    EXPECT_LT(what.size(), 500U) << what.substr(0, 1000);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10))
      << "it waited on a server that had ended";
}

}  // namespace
