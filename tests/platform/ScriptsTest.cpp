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
    return runBash({"-c", "source " DORNQUILL_SOURCE_DIR "/scripts/packages.sh && install_missing " + packages},
                   asRoot);
  }

  Process runBash(const std::vector<std::string>& arguments, bool asRoot = false) const {
    // In a session of its own, the script has no terminal to ask for a password on.
    std::vector<std::string> words{"PATH=" + bin.path(), "/usr/bin/setsid", "--wait"};
    if (geteuid() == 0 && !asRoot) {
      words.insert(words.end(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    words.emplace_back("/bin/bash");
    words.insert(words.end(), arguments.begin(), arguments.end());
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

TEST_F(InstallMissing, TheOneCommandThatPlayNamesIsAllItNeeds) {
  // A copy of the scripts, whose build does nothing and whose game only says that it plays.
  const TempFolder tree;
  fs::create_directories(tree.path() + "/build/bin");
  fs::create_directory(tree.path() + "/scripts");
  for (const std::string script : {"play", "packages.sh"}) {
    fs::copy_file(DORNQUILL_SOURCE_DIR "/scripts/" + script, tree.path() + "/scripts/" + script);
  }
  tree.write("build/bin/dornquill", "#!/bin/sh\necho playing \"$@\"\n");
  for (const auto& entry : fs::recursive_directory_iterator(tree.path())) fs::permissions(entry, fs::perms::all);
  fs::permissions(tree.path(), fs::perms::all);
  for (const std::string tool : {"dirname", "realpath"}) {
    fs::create_symlink("/usr/bin/" + tool, bin.path() + "/" + tool);
  }
  command("cmake", ":");
  const std::string list = bin.path() + "/installed";
  command("dpkg-query",
          "for last; do :; done; while read -r p; do [ \"$p\" != \"$last\" ] || printf 'installed '; done < " + list +
              " 2>/dev/null");
  command("apt-get", "[ \"$1\" = install ] || exit 0; for p; do case $p in install|-*) ;; *) echo $p >> " + list +
                         ";; esac; done");

  Process first = runBash({tree.path() + "/scripts/play", "--fullscreen"});
  EXPECT_EQ(first.finish(), 1) << first.output();
  // Its last line is the command to run as root.
  const std::string advice = first.output();
  const std::size_t lastLine = advice.rfind("\n    ");
  ASSERT_NE(lastLine, std::string::npos) << advice;
  Process asRoot({"PATH=" + bin.path(), "/bin/sh", "-c", advice.substr(lastLine + 5)});
  ASSERT_EQ(asRoot.finish(), 0) << asRoot.output();

  Process second = runBash({tree.path() + "/scripts/play", "--fullscreen"});
  EXPECT_EQ(second.finish(), 0) << second.output();
  EXPECT_EQ(second.output(), "playing --fullscreen\n");
}

}  // namespace
