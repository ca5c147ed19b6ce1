#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "tests/platform/Process.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace testing_support;

/// What the scripts do about missing packages, with stand-ins for the package tools and for sudo, and no terminal.
class InstallMissing : public Test {
 protected:
  void SetUp() override {
    fs::permissions(bin.path(), fs::perms::all);
    fs::create_symlink("/usr/bin/env", bin.path() + "/env");
    command("dpkg-query", "for last; do :; done; [ \"$last\" != present ] || printf 'installed '");
    command("apt-get", "echo \"apt-get $*\" >> " + log);
  }

  void command(const std::string& name, const std::string& body) const {
    fs::permissions(bin.write(name, "#!/bin/sh\n" + body + "\n"), fs::perms::all);
  }

  /// As a user who is not root, unless `asRoot`.
  Process run(const std::string& packages, bool asRoot = false) const {
    // In a session of its own, the script has no terminal to ask for a password on.
    std::vector<std::string> words{"PATH=" + bin.path(), "/usr/bin/setsid", "--wait"};
    if (geteuid() == 0 && !asRoot) {
      words.insert(words.end(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    const std::string script = "source " DORNQUILL_SOURCE_DIR "/scripts/packages.sh && install_missing " + packages;
    words.insert(words.end(), {"/bin/bash", "-c", script});
    return Process(words);
  }

  std::string installed() const { return fs::exists(log) ? engine::readFile(log) : ""; }

  TempFolder bin;
  std::string log = bin.path() + "/apt.log";
};

TEST_F(InstallMissing, WithoutSudoOrWhereItIsRefusedSaysWhatToInstallAndFails) {
  constexpr auto kAdvice =
      "These packages are needed and not installed: first second\n"
      "Whoever has root on this machine can install them with this command, run as root:\n"
      "    apt-get update && apt-get install --yes --no-install-recommends first second\n";
  for (const std::string sudo : {"", "[ \"$1\" != -n ] || echo 'sudo: a password is required' >&2; exit 1"}) {
    if (!sudo.empty()) command("sudo", sudo);
    Process script = run("first present second");
    EXPECT_EQ(script.finish(), 1) << script.output();
    EXPECT_EQ(script.output(), kAdvice);
    EXPECT_EQ(installed(), "");
  }
}

TEST_F(InstallMissing, InstallsThroughSudoWhereItIsAllowed) {
  Process nothingMissing = run("present");
  EXPECT_EQ(nothingMissing.finish(), 0);
  EXPECT_EQ(nothingMissing.output(), "");

  command("sudo", "[ \"$1\" != -n ] || exit 0; exec \"$@\"");
  Process allowed = run("present absent");
  EXPECT_EQ(allowed.finish(), 0) << allowed.output();
  EXPECT_EQ(installed(), "apt-get update\napt-get install --yes --no-install-recommends absent\n");
}

TEST_F(InstallMissing, InstallsAsRootWithoutSudo) {
  if (geteuid() != 0) GTEST_SKIP() << "for root";
  Process root = run("absent", /*asRoot=*/true);
  EXPECT_EQ(root.finish(), 0) << root.output();
  EXPECT_EQ(installed(), "apt-get update\napt-get install --yes --no-install-recommends absent\n");
}

}  // namespace
