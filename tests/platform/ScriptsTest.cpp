#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "tests/platform/Process.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace testing_support;

constexpr auto kInstalledAbsent =
    "apt-get update\nDEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends absent\n";

/// Where a script runs: as a user who is not root, with or without a terminal, or as root, without one.
enum class As { User, UserAtATerminal, Root };

/// The words as one line for the shell.
std::string shellLine(const std::vector<std::string>& words) {
  // Puts single quotes around each word, so that the shell expands nothing in it, and an empty
  // word still counts as an argument. A quote inside a word closes the quoting, adds an escaped
  // quote and opens it again: it's becomes 'it'\''s'.
  std::string line;
  for (const std::string& word : words) {
    line += line.empty() ? "'" : " '";
    for (const char c : word) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
    line += '\'';
  }
  return line;
}

/// The scripts with stand-ins for the package tools, for sudo and for cmake, each of which notes that it was called.
/// The package "present" is installed, and whatever apt-get installs.
class Scripts : public Test {
 protected:
  void SetUp() override {
    fs::permissions(bin.path(), fs::perms::all);
    forget();
    fs::permissions(list, fs::perms::all);
    fs::create_symlink("/usr/bin/env", bin.path() + "/env");
    // The empty loop leaves the last argument in "last", which is taken as the package asked
    // about. A package that is not in the list prints nothing, yet the status is still 0.
    command("dpkg-query",
            "for last; do :; done\nwhile read -r p; do [ \"$p\" != \"$last\" ] || printf 'installed '; done < " + list);
    // The frontend is noted just where the variable is set and not empty, so the log tells a plain
    // "apt-get update" from an install that was given DEBIAN_FRONTEND=noninteractive.
    const std::string note = "echo \"${DEBIAN_FRONTEND:+DEBIAN_FRONTEND=$DEBIAN_FRONTEND }apt-get $*\" >> " + log;
    // Anything but an install ends here with success. Of an install's arguments, those that are
    // neither the word "install" nor an option go into the list: "install --yes absent" adds
    // "absent".
    command("apt-get", note + "\n[ \"$1\" = install ] || exit 0\n" +
                           "for p; do case $p in install|-*) ;; *) echo \"$p\" >> " + list + ";; esac; done");
    command("cmake", ":");
    // The user whom the scripts run as may not enter the checkout, which can be in a home that only root enters.
    fs::copy_file(DORNQUILL_SOURCE_DIR "/scripts/packages.sh", packagesScript);
    fs::permissions(packagesScript, fs::perms::others_read, fs::perm_options::add);
  }

  // The body comes last, so its status is the tool's own. The name goes to a file and not to
  // standard output, where it would spoil the exact comparisons of what a script prints. Writing a
  // name again replaces the tool, as the tests with several kinds of sudo rely on.
  void command(const std::string& name, const std::string& body) const {
    fs::permissions(bin.write(name, "#!/bin/sh\necho " + name + " >> " + calls + "\n" + body + "\n"), fs::perms::all);
  }

  // The packages are left unquoted, so that bash splits them: "first present second" becomes three
  // arguments after "test".
  Process run(const std::string& packages, As as = As::User) const {
    return runBash({"-c", "source " + shellLine({packagesScript}) + " && install_missing test " + packages}, as);
  }

  /// With only the stand-ins on the path, and no frontend for apt-get chosen beforehand.
  Process runBash(const std::vector<std::string>& arguments, As as = As::User) const {
    std::vector<std::string> bash{"/bin/bash"};
    bash.insert(bash.end(), arguments.begin(), arguments.end());
    std::vector<std::string> words{"--unset=DEBIAN_FRONTEND", "PATH=" + bin.path()};
    // A test run by root has to step down to an ordinary user and group, with no further groups.
    // One that is not run by root is such a user already.
    if (geteuid() == 0 && as != As::Root) {
      words.insert(words.end(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    // Two layers of shell read this command, so it is quoted twice: the inner shellLine makes
    // bash's words into one line, and the outer makes that line one argument of --command. With
    // --return, the status that comes back is that of bash and not of the terminal program.
    if (as == As::UserAtATerminal) {
      // A terminal of its own, on which the script's output and sudo's prompt arrive in the order that they are made.
      words.insert(words.end(), {"/bin/sh", "-c",
                                 "exec /usr/bin/script --quiet --return --command " + shellLine({shellLine(bash)}) +
                                     " /dev/null < /dev/null"});
    } else {
      // In a session of its own, the script has no terminal to ask for a password on.
      words.insert(words.end(), {"/usr/bin/setsid", "--wait"});
      words.insert(words.end(), bash.begin(), bash.end());
    }
    return Process(words);
  }

  /// Back to only "present" installed, and nothing called.
  void forget() const {
    // Neither log need exist: removing a missing file is no error, and installed() and called()
    // give an empty text for it.
    bin.write("installed", "present\n");
    fs::remove(log);
    fs::remove(calls);
  }

  std::string installed() const { return fs::exists(log) ? engine::readFile(log) : ""; }
  std::string called() const { return fs::exists(calls) ? engine::readFile(calls) : ""; }

  // First, because the paths below are made from it as the fixture is constructed.
  TempFolder bin;
  std::string log = bin.path() + "/apt.log";
  std::string calls = bin.path() + "/calls";
  std::string list = bin.path() + "/installed";
  std::string packagesScript = bin.path() + "/packages.sh";
};

using InstallMissing = Scripts;

TEST_F(InstallMissing, WithoutSudoOrWhereItIsRefusedSaysWhatToInstallAndFails) {
  constexpr auto kAdvice =
      "To test, these packages are needed and not installed: first second\n"
      "Whoever has root on this machine can install them with this command, run as root:\n"
      "    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends"
      " first second\n";
  for (const std::string sudo : {"", "[ \"$1\" != -n ] || echo 'sudo: a password is required' >&2; exit 1"}) {
    if (!sudo.empty()) command("sudo", sudo);
    Process script = run("first present second");
    EXPECT_EQ(script.finish(), 1) << script.output();
    EXPECT_EQ(script.output(), kAdvice);
    EXPECT_EQ(installed(), "");
  }
}

TEST_F(InstallMissing, InstallsThroughSudoWhereItIsAllowed) {
  // There is no sudo in the folder yet, so this also shows that nothing is asked of it when no
  // package is missing.
  Process nothingMissing = run("present");
  EXPECT_EQ(nothingMissing.finish(), 0);
  EXPECT_EQ(nothingMissing.output(), "");

  command("sudo", "[ \"$1\" != -n ] || exit 0; exec \"$@\"");
  Process allowed = run("present absent");
  EXPECT_EQ(allowed.finish(), 0) << allowed.output();
  EXPECT_EQ(installed(), kInstalledAbsent);
}

TEST_F(InstallMissing, SaysWhatForBeforeSudoAsksForAPassword) {
  // sudo asks on the terminal, where the user types a password, the right one or not.
  for (const auto& [verdict, status] : {std::pair{"0", 0}, {"1", 1}}) {
    // With -n it reports that a password is needed; with -v it prompts and ends with the verdict;
    // anything else it runs. The prompt goes straight to the terminal and the line break after it
    // to standard output, so the text expected below holds just if both reach the same terminal in
    // order.
    command("sudo", std::string("case $1 in\n"
                                "  -n) echo 'sudo: a password is required' >&2; exit 1 ;;\n"
                                "  -v) printf '[sudo] password for you: ' > /dev/tty; echo; exit ") +
                        verdict + " ;;\nesac\nexec \"$@\"");
    // The first round installs "absent", which would then not be missing in the second.
    forget();
    Process script = run("present absent", As::UserAtATerminal);
    EXPECT_EQ(script.finish(), status) << script.output();
    std::string output = script.output();
    // A terminal turns each line break into a carriage return and a line break.
    std::erase(output, '\r');
    EXPECT_THAT(output, StartsWith("To test, these packages are needed and not installed: absent\n"
                                   "Installing them with sudo:\n"
                                   "[sudo] password for you: \n"));
    // With the right password the packages are installed and no advice is given. With the wrong
    // one apt-get is never called, and the advice for whoever has root follows.
    EXPECT_EQ(installed(), status == 0 ? kInstalledAbsent : "");
    EXPECT_EQ(output.find("Whoever has root") != std::string::npos, status == 1) << output;
  }
}

TEST_F(InstallMissing, InstallsAsRootWithoutSudo) {
  if (geteuid() != 0) GTEST_SKIP() << "for root";
  Process root = run("absent", As::Root);
  EXPECT_EQ(root.finish(), 0) << root.output();
  EXPECT_EQ(installed(), kInstalledAbsent);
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
  // The walk gives what is in the folder but not the folder itself, which therefore gets its
  // permissions separately.
  for (const auto& entry : fs::recursive_directory_iterator(tree.path())) fs::permissions(entry, fs::perms::all);
  fs::permissions(tree.path(), fs::perms::all);
  // The real tools, linked in because the script's PATH holds just this folder.
  for (const std::string tool : {"dirname", "realpath"}) {
    fs::create_symlink("/usr/bin/" + tool, bin.path() + "/" + tool);
  }

  Process first = runBash({tree.path() + "/scripts/play", "--fullscreen"});
  EXPECT_EQ(first.finish(), 1) << first.output();
  // Its last line is the command to run as root, which chooses apt-get's frontend as the script would.
  const std::string advice = first.output();
  const std::size_t lastLine = advice.rfind("\n    ");
  ASSERT_NE(lastLine, std::string::npos) << advice;
  Process asRoot({"--unset=DEBIAN_FRONTEND", "PATH=" + bin.path(), "/bin/sh", "-c", advice.substr(lastLine + 5)});
  ASSERT_EQ(asRoot.finish(), 0) << asRoot.output();
  EXPECT_THAT(installed(), MatchesRegex("apt-get update\nDEBIAN_FRONTEND=noninteractive apt-get install [^\n]*\n"));

  // This passes only if the advised command named every package that play looks for. The exact
  // output also shows that the build stays quiet and that the option reaches the game.
  Process second = runBash({tree.path() + "/scripts/play", "--fullscreen"});
  EXPECT_EQ(second.finish(), 0) << second.output();
  EXPECT_EQ(second.output(), "playing --fullscreen\n");
}

using ScriptHelp = Scripts;

TEST_F(ScriptHelp, EachScriptAnswersAtOnceWithItsOwnOptions) {
  Process game({DORNQUILL_PROGRAM, "--help"});
  ASSERT_EQ(game.finish(), 0) << game.output();
  const std::string gameOptions = game.output();
  // Makes sure that the text is not empty, as any output contains an empty text and the cases for
  // play would then prove nothing.
  ASSERT_THAT(gameOptions, HasSubstr("--fullscreen"));
  for (const std::string tool : {"sudo", "ctest", "clang-format", "clang-tidy"}) command(tool, ":");

  struct Case {
    std::string script;
    std::vector<std::string> arguments;
    std::vector<std::string> says;
  };
  for (const auto& [script, arguments, says] : std::vector<Case>{
           {"play", {"--help"}, {"scripts/play [OPTION]...", gameOptions}},
           {"play", {"--fullscreen", "--help"}, {"scripts/play [OPTION]...", gameOptions}},
           {"test", {"--help"}, {"scripts/test [--sanitize | --thread]", "--sanitize ", "--thread ", "-L engine"}},
           {"test", {"--thread", "--help"}, {"scripts/test [--sanitize | --thread]", "-R NAME"}},
           {"test", {"-R", "Scripts", "--help"}, {"scripts/test [--sanitize | --thread]"}},
           {"lint", {"--help"}, {"scripts/lint [FOLDER OR FILE]...", "JOBS=N"}},
           {"fuzz", {"--help"}, {"scripts/fuzz [SECONDS [skeleton|atlas|particles|store]...]"}},
           {"fuzz", {"60", "--help"}, {"scripts/fuzz [SECONDS"}},
           {"check_includes.py", {"--help"}, {"usage: check_includes.py [-h] [FILE ...]"}},
       }) {
    std::vector<std::string> words{"PATH=" + bin.path() + ":" + std::getenv("PATH"),
                                   DORNQUILL_SOURCE_DIR "/scripts/" + script};
    words.insert(words.end(), arguments.begin(), arguments.end());
    forget();
    Process help(words);
    const std::string shown = script + " " + shellLine(arguments);
    EXPECT_EQ(help.finish(), 0) << shown << '\n' << help.output();
    for (const std::string& text : says) EXPECT_THAT(help.output(), HasSubstr(text)) << shown;
    EXPECT_EQ(called(), "") << shown;
  }
}

TEST_F(ScriptHelp, FailsWhereTheHelpCannotBeWrittenAndDoesNothingElse) {
  // Every write to this device fails for want of space. The scripts get it as standard output, so
  // the error text checked below has to arrive by another stream.
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_NE(full, -1);
  for (const std::string script : {"play", "test", "lint", "fuzz"}) {
    forget();
    Process help(
        {"PATH=" + bin.path() + ":" + std::getenv("PATH"), DORNQUILL_SOURCE_DIR "/scripts/" + script, "--help"},
        {.out = full});
    EXPECT_EQ(help.finish(), 1) << script << '\n' << help.output();
    EXPECT_THAT(help.output(), HasSubstr("No space left on device")) << script;
    EXPECT_EQ(called(), "") << script;
  }
  close(full);
}

}  // namespace
