#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "tests/platform/VirtualScreen.h"

namespace {

using namespace testing;
using namespace testing_support;

/// Whether nine tenths of a grid of places look alike in the two pictures, whatever their sizes.
bool looksLike(const Pixels& a, const Pixels& b) {
  constexpr int kGrid = 30;
  int alike = 0;
  for (int place = 0; place < kGrid * kGrid; ++place) {
    const auto sample = [place](const Pixels& pixels) {
      return pixels.at(place % kGrid * pixels.width / kGrid, place / kGrid * pixels.height / kGrid);
    };
    if (difference(sample(a), sample(b)) < 24) ++alike;
  }
  return alike > kGrid * kGrid * 9 / 10;
}

/// On the title screen, in the game's frame.
constexpr engine::Vec2 kPlayButton{402, 189};
constexpr engine::Vec2 kShareButton{78, 968};

/// Repeats an act until the game logs a text, or has ended: like a player, a test cannot tell when the input is
/// unlocked.
AssertionResult repeatUntilLogged(Process& game, const std::string& text, const std::function<void()>& act) {
  bool logged = false;
  eventually([&] {
    act();
    logged = game.prints(text, std::chrono::milliseconds(400));
    return logged || game.hasEnded();
  });
  return AssertionResult(logged) << game.output();
}

/// A pipe whose reader has gone, as at the end of `| head -1` once it has its line.
class BrokenPipe {
 public:
  BrokenPipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    close(ends[0]);
    writer_ = ends[1];
  }
  BrokenPipe(const BrokenPipe&) = delete;
  BrokenPipe& operator=(const BrokenPipe&) = delete;
  ~BrokenPipe() { close(writer_); }

  int writer() const { return writer_; }

 private:
  int writer_ = -1;
};

/// A file opened for writing, to be another program's standard output or error.
class Descriptor {
 public:
  explicit Descriptor(const std::string& path) : number_(open(path.c_str(), O_WRONLY | O_CLOEXEC)) {
    if (number_ == -1) throw std::runtime_error("cannot open " + path);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  int number() const { return number_; }

 private:
  int number_;
};

/// The real program, for a user of its own who has no audio device and no desktop session.
class Program : public Test {
 protected:
  /// The environment's words come after the usual ones, and so override them.
  Process start(const std::string& display, std::vector<std::string> arguments,
                std::vector<std::string> environment = {}, Streams streams = {}) const {
    std::vector<std::string> words{
        "--chdir=/", "--unset=WAYLAND_DISPLAY", "--unset=XDG_RUNTIME_DIR",     "--unset=SDL_VIDEODRIVER",
        display,     "SDL_AUDIODRIVER=absent",  "ASAN_OPTIONS=detect_leaks=0", "XDG_DATA_HOME=" + home.path()};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), launcher.begin(), launcher.end());
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    return Process(std::move(words), streams);
  }

  /// Installs the game into a folder of its own, which every user can enter, and plays that copy from then on. Beside
  /// it goes a copy of the suppressions that ThreadSanitizer reads: another user may not enter the checkout, which can
  /// be in a home that only its owner enters.
  void install() {
    using std::filesystem::perms;
    std::filesystem::permissions(prefix.path(), perms::owner_all | perms::group_read | perms::group_exec |
                                                    perms::others_read | perms::others_exec);
    ASSERT_EQ(
        Process({CMAKE_PROGRAM, "-DCMAKE_INSTALL_PREFIX=" + prefix.path(), "-P", DORNQUILL_INSTALL_SCRIPT}).finish(),
        0);
    program = prefix.path() + "/bin/dornquill";
    std::filesystem::copy_file(DORNQUILL_SOURCE_DIR "/tests/tsan-suppressions.txt", suppressions());
    std::filesystem::permissions(suppressions(), perms::others_read, std::filesystem::perm_options::add);
  }

  std::string suppressions() const { return prefix.path() + "/tsan-suppressions.txt"; }

  /// ThreadSanitizer's options for the installed copy: the copy of the suppressions overrides the checkout's.
  std::string threadOptions() const {
    const char* const given = std::getenv("TSAN_OPTIONS");
    return (given ? std::string(given) + ":" : "") + "suppressions=" + suppressions();
  }

  /// The installed copy, as a user whom the password database does not know, and who has no HOME, from the home
  /// folder. Only root can.
  Process startWithoutAHome(const std::string& display, const std::vector<std::string>& environment = {},
                            const std::vector<std::string>& arguments = {}) const {
    std::vector<std::string> words{"--chdir=" + home.path(),
                                   "--unset=HOME",
                                   "--unset=XDG_DATA_HOME",
                                   "--unset=WAYLAND_DISPLAY",
                                   "--unset=XDG_RUNTIME_DIR",
                                   "--unset=SDL_VIDEODRIVER",
                                   display,
                                   "SDL_AUDIODRIVER=absent",
                                   "ASAN_OPTIONS=detect_leaks=0",
                                   "TSAN_OPTIONS=" + threadOptions()};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), {"/usr/bin/setpriv", "--reuid=54321", "--regid=54321", "--clear-groups", program});
    words.insert(words.end(), arguments.begin(), arguments.end());
    return Process(std::move(words));
  }

  TempFolder home;
  TempFolder prefix;
  std::vector<std::string> launcher;  ///< a program that starts the game, given it and its arguments
  std::string program = DORNQUILL_PROGRAM;
};

TEST_F(Program, ShowsTheSplashThenTheTitleAndQuitsCleanly) {
  const Pixels splash = Pixels::load(DORNQUILL_CONTENT_DIR "/Splash.png");
  VirtualScreen screen(1280, 1024);
  Process game = start(screen.variable(), {"--verbose"});
  ASSERT_TRUE(screen.awaitWindow()) << game.output();

  EXPECT_TRUE(eventually([&] { return looksLike(screen.look(), splash); }));
  ASSERT_TRUE(game.prints("Dornquill : Main_Screen")) << game.output();
  EXPECT_TRUE(eventually([&] { return !looksLike(screen.look(), splash); }));
  EXPECT_THAT(screen.look(), FieldsAre(540, 900, _));

  screen.close();
  EXPECT_EQ(game.finish(), 0) << game.output();
  EXPECT_THAT(game.output(), Not(HasSubstr("cannot")));
  EXPECT_THAT(engine::readFile(home.path() + "/dornquill/store.json"), HasSubstr("AdScaleRatio"));
}

TEST_F(Program, RunsQuietlyWhereItIsInstalledAndFitsASmallScreen) {
  ASSERT_NO_FATAL_FAILURE(install());
  EXPECT_TRUE(std::filesystem::exists(prefix.path() + "/share/applications/dornquill.desktop"));

  // ALSA finds no sound card in an empty configuration, and would say so in lines of its own.
  const std::string noCards = home.write("asound.conf", "");
  VirtualScreen screen(800, 600);
  Process game = start(screen.variable(), {}, {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + noCards});
  ASSERT_TRUE(screen.awaitWindow()) << game.output();
  const Pixels window = screen.look();
  EXPECT_LT(window.height, 600);
  EXPECT_NEAR(window.width, window.height * 0.6, 1);

  screen.close();
  EXPECT_EQ(game.finish(), 0) << game.output();
  EXPECT_THAT(game.output(), MatchesRegex("warning: [^\n]*no audio device[^\n]*\n"));
}

TEST_F(Program, KeepsTheDecodersComplaintsForVerbose) {
  // The content, but with the title's voice cut short and its music damaged, which the MP3 decoder would remark on.
  const std::filesystem::path mounted = home.path() + "/content";
  const std::filesystem::path content = DORNQUILL_CONTENT_DIR;
  std::filesystem::create_directories(mounted / "Qorv");
  std::filesystem::create_symlink(content.parent_path() / "Splash.png", mounted / "Splash.png");
  for (const auto& file : std::filesystem::directory_iterator(content)) {
    std::filesystem::create_symlink(file.path(), mounted / "Qorv" / file.path().filename());
  }
  const std::string voice = engine::readFile(content / "dornquill.mp3");
  std::filesystem::remove(mounted / "Qorv/dornquill.mp3");
  home.write("content/Qorv/dornquill.mp3", voice.substr(0, voice.size() / 2));
  // Early in the music, a stretch of silent layer II frames of 32 kbit/s, whose joint stereo starts past the 8 bands
  // that such a rate has. The decoder says so whatever its handle is told.
  std::string music = engine::readFile(content / "main screen.mp3");
  const std::string frame = std::string("\xFF\xFD\x10\x70", 4) + std::string(100, '\0');
  for (std::size_t place = 4096; place < 4096 + 20 * frame.size(); place += frame.size()) {
    music.replace(place, frame.size(), frame);
  }
  std::filesystem::remove(mounted / "Qorv/main screen.mp3");
  home.write("content/Qorv/main screen.mp3", music);

  for (const bool verbose : {true, false}) {
    VirtualScreen screen(1280, 1024);
    std::vector<std::string> arguments{"--content", mounted};
    if (verbose) arguments.emplace_back("--verbose");
    Process game = start(screen.variable(), arguments, {"SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(screen.awaitWindow()) << game.output();
    // The voice is heard at the title, after the splash.
    const Pixels splash = Pixels::load(mounted / "Splash.png");
    ASSERT_TRUE(eventually([&] { return looksLike(screen.look(), splash); }));
    ASSERT_TRUE(eventually([&] { return !looksLike(screen.look(), splash); }));
    if (verbose) {
      EXPECT_TRUE(eventually([&] {
        const std::string output = game.output();
        return output.find("Xing stream size off") != std::string::npos &&
               output.find("Truncating stereo boundary to sideband limit") != std::string::npos;
      })) << game.output();
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));

    screen.close();
    EXPECT_EQ(game.finish(), 0) << game.output();
    if (!verbose) {
      EXPECT_EQ(game.output(), "");
    }
  }
}

TEST_F(Program, PlaysOnWhereItsLogCannotBeWritten) {
  // Without a standard error, the display's connection would take its number.
  const BrokenPipe pipe;
  for (const auto& [what, errors] : {std::pair{"closed", Streams::kClosed}, {"a broken pipe", pipe.writer()}}) {
    SCOPED_TRACE(std::string("standard error ") + what);
    VirtualScreen screen(1280, 1024);
    // Without an audio device, there is a warning too.
    Process game = start(screen.variable(), {"--verbose"}, {}, {.errors = errors});
    ASSERT_TRUE(screen.awaitWindow());
    const Pixels splash = Pixels::load(DORNQUILL_CONTENT_DIR "/Splash.png");
    EXPECT_TRUE(eventually([&] { return looksLike(screen.look(), splash); }));
    EXPECT_TRUE(eventually([&] { return !looksLike(screen.look(), splash); }));

    screen.close();
    EXPECT_EQ(game.finish(), 0);
  }
}

TEST_F(Program, FillsTheScreenBetweenBarsUntilF11AndQuitsOnCtrlQ) {
  VirtualScreen screen(1000, 500);
  Process game = start(screen.variable(), {"--fullscreen"});
  ASSERT_TRUE(screen.awaitWindow()) << game.output();

  const auto isBlack = [&](int x) { return screen.look().at(x, 250) == engine::Color{0, 0, 0}; };
  const auto showsBetweenBars = [&] { return !isBlack(352) && !isBlack(647) && isBlack(348) && isBlack(651); };
  const auto isWindow = [&] {
    const Pixels window = screen.look();
    return window.height < 500 && std::abs(window.width - window.height * 0.6) <= 1;
  };
  EXPECT_TRUE(eventually(showsBetweenBars));
  screen.hitKey("F11");
  EXPECT_TRUE(eventually(isWindow));
  screen.hitKey("F11");
  EXPECT_TRUE(eventually(showsBetweenBars));

  screen.hitKey("ctrl+q");
  EXPECT_EQ(game.finish(), 0) << game.output();
}

TEST_F(Program, WithoutAHomeItKeepsNothingAndSaysSoOnce) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can be a user whom the password database does not know";
  // Where the game is started, it could write if it would.
  std::filesystem::permissions(home.path(), std::filesystem::perms::all);
  // That user may not enter the checkout, which can be in a home that only its owner enters: it plays a copy.
  ASSERT_NO_FATAL_FAILURE(install());
  VirtualScreen screen(1280, 1024);
  Process game = startWithoutAHome(screen.variable());
  ASSERT_TRUE(screen.awaitWindow()) << game.output();

  screen.close();
  EXPECT_EQ(game.finish(), 0) << game.output();
  EXPECT_THAT(game.output(),
              MatchesRegex("warning: [^\n]*no audio device[^\n]*\nwarning: there is no home folder, so [^\n]*\n"));
  EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST_F(Program, WithoutAHomeOrAUsableTemporaryFolderItKeepsThePictureInTmpAndShowsItByItsWholePath) {
  namespace fs = std::filesystem;
  if (geteuid() != 0) GTEST_SKIP() << "only root can be a user whom the password database does not know";
  fs::permissions(home.path(), fs::perms::all);
  ASSERT_NO_FATAL_FAILURE(install());
  // A folder by the name that the relative TMPDIR gives, where the game starts, and where it could write.
  fs::create_directory(home.path() + "/-x");
  fs::permissions(home.path() + "/-x", fs::perms::all);
  const std::string viewer = home.write("xdg-open", "#!/bin/sh\necho \"$1\" >> \"$0.seen\"\n");
  fs::permissions(viewer, fs::perms::all);
  fs::permissions(home.write("xdg-open.seen", ""), fs::perms::all);

  for (const std::string temporary : {"/absent", "relative", "-x", "/dev/null"}) {
    SCOPED_TRACE("TMPDIR=" + temporary);
    VirtualScreen screen(1280, 1024);
    Process game = startWithoutAHome(
        screen.variable(), {"TMPDIR=" + temporary, "PATH=" + home.path() + ":" + std::getenv("PATH")}, {"--verbose"});
    ASSERT_TRUE(screen.awaitWindow() && game.prints("Dornquill : Main_Screen")) << game.output();
    ASSERT_TRUE(repeatUntilLogged(game, "host: SaveImageAndroidJNI", [&] { screen.click(kShareButton); }));
    std::string seen;
    ASSERT_TRUE(eventually([&] { return (seen = engine::readFile(viewer + ".seen")).ends_with("\n"); }));
    // A press that came late may have started the viewer again.
    EXPECT_THAT(seen, MatchesRegex("(/tmp/dornquill-[A-Za-z0-9]{6}/Image_Save\\.png\n)+")) << seen;
    fs::resize_file(viewer + ".seen", 0);

    screen.close();
    EXPECT_EQ(game.finish(), 0) << game.output();
    EXPECT_FALSE(fs::exists(fs::path(seen.substr(0, seen.find('\n'))).parent_path()));
  }
  EXPECT_TRUE(fs::is_empty(home.path() + "/-x"));
}

TEST_F(Program, SaysWhyItDoesNotStart) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  std::filesystem::create_directory(home.path() + "/Qorv");
  for (const auto& [arguments, status, message] : std::vector<Case>{
           {{}, 1, "no display"},
           {{"--content", "/absent"}, 1, "\"/absent/Qorv\": No such file"},
           {{"--content", home.path()}, 1, "Qorv\": it is empty"},
           {{"--content"}, 2, "needs a folder"},
           {{"--fulscreen"}, 2, "unknown option \"--fulscreen\""},
           {{"--help"}, 0, "--fullscreen"},
           {{"--version"}, 0, "dornquill " DORNQUILL_VERSION "\n"},
       }) {
    Process game = start("DISPLAY=", arguments);
    EXPECT_EQ(game.finish(), status) << game.output();
    EXPECT_THAT(game.output(), HasSubstr(message));
    // Looking for a display, SDL tries Wayland too, which would complain of a missing XDG_RUNTIME_DIR.
    if (status == 1) {
      EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
    }
  }
}

TEST_F(Program, AWritePastTheFileSizeLimitFailsAndLeavesTheOldFileAndNoDraft) {
  namespace fs = std::filesystem;
  const std::string picture = home.path() + "/dornquill/Image_Save.png";
  fs::create_directories(fs::path(picture).parent_path());
  std::ofstream(picture) << "old";
  // As `ulimit -f 200` gives: a screenshot is larger.
  launcher = {"/usr/bin/prlimit", "--fsize=204800", "--"};
  VirtualScreen screen(1280, 1024);
  Process game = start(screen.variable(), {"--verbose"});
  ASSERT_TRUE(screen.awaitWindow() && game.prints("Dornquill : Main_Screen")) << game.output();
  EXPECT_TRUE(repeatUntilLogged(game, "cannot save", [&] { screen.click(kShareButton); }));
  // It plays on: Play leads on to the levels.
  EXPECT_TRUE(repeatUntilLogged(game, "Dornquill : Level_Screen", [&] { screen.click(kPlayButton); }));
  screen.close();

  EXPECT_EQ(game.finish(), 0) << game.output();
  EXPECT_THAT(game.output(), HasSubstr("warning: cannot save \"" + picture + "\": File too large\n"));
  EXPECT_THAT(game.output(), Not(HasSubstr("SaveImageAndroidJNI"))) << "an unsaved picture was shared";
  EXPECT_EQ(engine::readFile(picture), "old");
  for (const auto& entry : fs::directory_iterator(fs::path(picture).parent_path())) {
    EXPECT_THAT(entry.path().filename().string(), Not(EndsWith(".tmp")));
  }
}

/// The replay tool with a script that takes a shot, and a temporary folder of its own.
class ReplayProgram : public Test {
 protected:
  /// The environment's words come before its own.
  Process start(std::vector<std::string> environment, Streams streams = {}) const {
    environment.push_back("TMPDIR=" + temporary.path());
    environment.insert(environment.end(), launcher.begin(), launcher.end());
    environment.insert(environment.end(), {DORNQUILL_TOOLS_DIR "/dornquill-replay", script});
    return Process(std::move(environment), streams);
  }

  /// Its status, once it has ended.
  int takeAShot(std::vector<std::string> environment, Streams streams = {}) {
    Process replay = start(std::move(environment), streams);
    const int status = replay.finish();
    output = replay.output();
    return status;
  }

  /// What is in a folder.
  static std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
  }

  TempFolder temporary;
  TempFolder folder;
  std::string shot = folder.path() + "/shot.png";
  std::string script = folder.write("script", "wait 1\nshot " + shot + "\n");
  std::vector<std::string> launcher;  ///< a program that starts it, with its arguments
  std::string output;
};

TEST_F(ReplayProgram, StopsAtTheFirstWriteThatFailsAndSaysSo) {
  // Were it to go on to the end, ten days of the game, for nobody.
  std::string days;
  for (int day = 0; day < 10; ++day) days += "wait 86400\n";
  script = folder.write("script", days + "shot " + shot + "\n");
  const BrokenPipe pipe;
  EXPECT_EQ(takeAShot({}, {.out = pipe.writer()}), 1) << output;
  EXPECT_EQ(output, "dornquill-replay: write error: Broken pipe\n");
  EXPECT_FALSE(std::filesystem::exists(shot));
  EXPECT_THAT(namesIn(temporary.path()), IsEmpty());
}

TEST_F(ReplayProgram, AShotPastTheFileSizeLimitFailsAndLeavesTheOldPictureAlone) {
  folder.write("shot.png", "old");
  launcher = {"prlimit", "--fsize=102400"};  // a third of the shot
  EXPECT_EQ(takeAShot({}), 1) << output;
  EXPECT_THAT(output, EndsWith("\ndornquill-replay: line 2: cannot write \"" + shot + "\": File too large\n"));
  EXPECT_EQ(engine::readFile(shot), "old");
  EXPECT_THAT(namesIn(folder.path()), UnorderedElementsAre("script", "shot.png"));
  EXPECT_THAT(namesIn(temporary.path()), IsEmpty());
}

TEST_F(ReplayProgram, RemovesItsTemporaryFolderWhenASignalEndsIt) {
  // The title's share button: the game keeps the shared picture there.
  script = folder.write("script", "wait 2\ntap 80 833\nwait 86400\n");
  launcher = {"prlimit", "--core=0"};  // for SIGQUIT
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    Process replay = start({});
    ASSERT_TRUE(eventually([&] {
      const std::vector<std::string> made = namesIn(temporary.path());
      return made.size() == 1 && std::filesystem::exists(temporary.path() + "/" + made[0] + "/Image_Save.png");
    })) << replay.output();
    kill(replay.id(), signal);
    EXPECT_EQ(replay.finish(), -1) << replay.output();
    EXPECT_EQ(replay.endingSignal(), signal);
    EXPECT_THAT(namesIn(temporary.path()), IsEmpty());
    // Each signal starts afresh, also after one that left the folder.
    for (const std::string& name : namesIn(temporary.path()))
      std::filesystem::remove_all(temporary.path() + "/" + name);
  }
}

// Where there is a display, SDL also looks for a desktop session, as it does for the game's window.
TEST_F(ReplayProgram, TakesAShotWhereThereIsADisplayAndNoDesktopSession) {
  const VirtualScreen screen(768, 1024);
  EXPECT_EQ(takeAShot({"--unset=DBUS_SESSION_BUS_ADDRESS", screen.variable()}), 0) << output;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(RandomPlayer, RefusesWhatIsNotAWholeNumber) {
  for (const auto& [arguments, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"5x", "1"}, "\"5x\" is not a whole number"},
           {{"ab", "1"}, "\"ab\" is not a whole number"},
           {{"-1", "1"}, "\"-1\" is not a whole number"},
           {{"1", " 2"}, "\" 2\" is not a whole number"},
           {{"1", ""}, "\"\" is not a whole number"},
           {{"18446744073709551616", "1"}, "\"18446744073709551616\" is larger than 18446744073709551615"},
           {{"1", "9223372036854775808"}, "\"9223372036854775808\" is larger than 9223372036854775807"},
           {{"1"}, "two numbers are needed"},
       }) {
    std::vector<std::string> words{DORNQUILL_CHILD_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    Process child(words);
    EXPECT_EQ(child.finish(), 2) << child.output();
    EXPECT_EQ(child.output(), "dornquill-child: " + message + "\nusage: dornquill-child FIRST_SEED EVENTS\n");
  }
}

/// Our programs, each run in a home of its own, where it could write, with no display and no audio device.
class Arguments : public Test {
 protected:
  struct Outcome {
    int status = 0;
    std::string output;  ///< standard output
    std::string errors;  ///< standard error
  };

  /// Standard output goes to the descriptor given, if any. The environment's words come after the usual ones.
  Outcome run(const std::string& program, const std::vector<std::string>& arguments,
              std::optional<int> out = std::nullopt, const std::vector<std::string>& environment = {}) const {
    // env takes its options before the first assignment: after it, "--unset=..." would be one more variable.
    std::vector<std::string> words{"--chdir=" + home.path(),  "--unset=XDG_DATA_HOME", "--unset=WAYLAND_DISPLAY",
                                   "--unset=SDL_VIDEODRIVER", "HOME=" + home.path(),   "DISPLAY=",
                                   "SDL_AUDIODRIVER=absent"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    // Standard error goes to a file of its own.
    const std::string errors = streams.write("errors", "");
    Process process(words, {.out = out, .errors = Descriptor(errors).number()});
    const int status = process.finish();
    return {status, process.output(), engine::readFile(errors)};
  }

  static std::string tool(const std::string& name) { return DORNQUILL_TOOLS_DIR "/dornquill-" + name; }

  TempFolder home;
  TempFolder streams;
  /// Where every write fails, as on a full disc.
  Descriptor full{"/dev/full"};
};

TEST_F(Arguments, EveryProgramAnswersHelpAndRefusesAnUnknownOptionWithoutDoingAnythingElse) {
  for (const std::string& program : {std::string(DORNQUILL_PROGRAM), tool("replay"), tool("contact-sheets"),
                                     tool("child"), tool("benchmark"), tool("scene-pictures")}) {
    const std::string name = std::filesystem::path(program).filename();
    const Outcome help = run(program, {"--help"});
    EXPECT_EQ(help.status, 0) << name << '\n' << help.errors;
    EXPECT_THAT(help.output, ContainsRegex("^[Uu]sage: " + name + " ")) << name;
    EXPECT_EQ(help.errors, "") << name;

    const Outcome unknown = run(program, {"--bogus"});
    EXPECT_EQ(unknown.status, 2) << name << '\n' << unknown.errors;
    EXPECT_EQ(unknown.output, "") << name;
    EXPECT_THAT(unknown.errors, StartsWith(name + ": ")) << name;
    EXPECT_THAT(unknown.errors, HasSubstr("\"--bogus\"")) << name;

    const Outcome lost = run(program, {"--help"}, full.number());
    EXPECT_EQ(lost.status, 1) << name;
    EXPECT_EQ(lost.errors, name + ": write error: No space left on device\n");

    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << name;
  }
}

TEST_F(Arguments, TheToolsRefuseWhatTheyDoNotTake) {
  for (const auto& [program, arguments, message] :
       std::vector<std::tuple<std::string, std::vector<std::string>, std::string>>{
           {tool("benchmark"), {"extra"}, "unexpected \"extra\""},
           {tool("benchmark"), {"--scene-changes", "extra"}, "unexpected \"extra\""},
           {tool("contact-sheets"), {}, "a folder is needed"},
           {tool("scene-pictures"), {"list", "list"}, "one file name is needed"},
           {tool("contact-sheets"), {"", "Level_Screen"}, "the folder's name is empty"},
           {tool("contact-sheets"), {home.path() + "/sheets", "Level_Screen", "Nope"}, "unknown scene class \"Nope\""},
       }) {
    const Outcome outcome = run(program, arguments);
    EXPECT_EQ(outcome.status, 2) << program << '\n' << outcome.errors;
    EXPECT_THAT(outcome.errors, HasSubstr(": " + message + "\nusage: ")) << program;
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << program;
  }
}

TEST_F(Arguments, WhatCannotBeWrittenEndsAToolWithStatus1) {
  const std::string script = streams.write("script", "dump\n");
  const std::string notAFolder = home.write("file", "");
  for (const auto& [program, arguments, out, message] :
       std::vector<std::tuple<std::string, std::vector<std::string>, std::optional<int>, std::string>>{
           // Not minutes of measuring for nobody: a program that has not ended within a minute has status -1.
           {tool("benchmark"), {}, full.number(), "write error: No space left on device"},
           {tool("replay"), {script}, full.number(), "write error: No space left on device"},
           {tool("contact-sheets"),
            {notAFolder, "Level_Screen"},
            std::nullopt,
            "cannot make the folder \"" + notAFolder + "/Level_Screen\": Not a directory"},
       }) {
    const Outcome outcome = run(program, arguments, out);
    EXPECT_EQ(outcome.status, 1) << program << '\n' << outcome.errors;
    EXPECT_EQ(outcome.errors, std::filesystem::path(program).filename().string() + ": " + message + "\n");
  }
}

TEST_F(Arguments, TheToolsStartWhateverTheTemporaryFolderIs) {
  // A folder by the name that the relative TMPDIR gives, where the tools start.
  std::filesystem::create_directory(home.path() + "/-x");
  const std::string shot = streams.path() + "/shot.png";
  const std::string script = streams.write("script", "wait 0.1\nshot " + shot + "\n");
  for (const std::string temporary : {"/absent", "relative", "-x", "/dev/null"}) {
    for (const auto& [program, arguments] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {tool("replay"), {script}}, {tool("scene-pictures"), {streams.path() + "/list"}}}) {
      const Outcome outcome = run(program, arguments, std::nullopt, {"TMPDIR=" + temporary});
      EXPECT_EQ(outcome.status, 0) << program << " with TMPDIR=" << temporary << '\n' << outcome.errors;
    }
  }
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(std::filesystem::is_empty(home.path() + "/-x"));
}

TEST_F(Arguments, TheListOfScenesPicturesReplacesARegularFileAloneAndInOneStep) {
  namespace fs = std::filesystem;
  const std::string list = home.write("list", "old");
  fs::create_hard_link(list, home.path() + "/old");
  const Outcome written = run(tool("scene-pictures"), {list});
  ASSERT_EQ(written.status, 0) << written.errors;
  // The same as the content's, although that is there to load pictures ahead by.
  EXPECT_TRUE(engine::readFile(list) == engine::readFile(DORNQUILL_CONTENT_DIR "/ScenePictures.txt"));
  EXPECT_EQ(engine::readFile(home.path() + "/old"), "old");

  const std::string folder = home.path() + "/folder";
  const std::string pipe = home.path() + "/pipe";
  const std::string device = home.path() + "/null";
  fs::create_directory(folder);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::vector<std::string> targets{folder, pipe};
  // Only root can make a device node, and a container may forbid even that.
  if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) targets.push_back(device);
  for (const std::string& target : targets) {
    const Outcome refused = run(tool("scene-pictures"), {target});
    EXPECT_EQ(refused.status, 1) << target;
    EXPECT_EQ(refused.errors, "dornquill-scene-pictures: \"" + target + "\" is not a regular file\n");
  }
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(fs::is_fifo(pipe));
  std::vector<std::string> names{"list", "old"};
  for (const std::string& target : targets) names.push_back(fs::path(target).filename());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(home.path())) left.push_back(entry.path().filename());
  EXPECT_THAT(left, UnorderedElementsAreArray(names));
  if (targets.size() == 3) {
    struct stat node {};
    EXPECT_TRUE(stat(device.c_str(), &node) == 0 && S_ISCHR(node.st_mode) && node.st_rdev == makedev(1, 3));
  }
}

TEST_F(Arguments, TheListOfScenesPicturesKeepsItsPermissionsGoesThroughNoPlantedLinkAndSaysWhatItCannotWrite) {
  namespace fs = std::filesystem;
  const std::string victim = home.write("victim", "victim");
  const std::string list = home.write("list", "old");
  constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(list, kReadOnly);
  // Links where a draft of the list was once made, by the name of the process that wrote it, for the next to start.
  const int pidMax = std::stoi(engine::readFile("/proc/sys/kernel/pid_max"));
  const int lastPid = std::stoi(engine::readFile("/proc/sys/kernel/ns_last_pid"));
  for (int next = 1; next <= std::min(pidMax, 1 << 15); ++next) {
    fs::create_symlink(victim, list + "." + std::to_string((lastPid + next) % pidMax) + ".tmp");
  }
  const Outcome written = run(tool("scene-pictures"), {list});
  EXPECT_EQ(written.status, 0) << written.errors;
  EXPECT_EQ(engine::readFile(victim), "victim");
  EXPECT_TRUE(engine::readFile(list) == engine::readFile(DORNQUILL_CONTENT_DIR "/ScenePictures.txt"));
  EXPECT_EQ(static_cast<int>(fs::status(list).permissions()), static_cast<int>(kReadOnly));

  const std::string unreachable = home.path() + "/absent/list";
  const Outcome refused = run(tool("scene-pictures"), {unreachable});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.errors,
            "dornquill-scene-pictures: cannot write \"" + unreachable + "\": No such file or directory\n");
}

/// The descriptors that a process has open, each with what it leads to.
std::map<int, std::string> openDescriptors(pid_t process) {
  std::map<int, std::string> descriptors;
  std::error_code ended;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", ended)) {
    descriptors.emplace(std::stoi(entry.path().filename()), std::filesystem::read_symlink(entry.path(), ended));
  }
  return descriptors;
}

/// Whether a process's descriptor is closed in the programs that it starts; nothing if it is closed already.
std::optional<bool> closesOnExec(pid_t process, int descriptor) {
  std::ifstream info("/proc/" + std::to_string(process) + "/fdinfo/" + std::to_string(descriptor));
  for (std::string field; info >> field;) {
    if (int flags = 0; field == "flags:" && info >> std::oct >> flags) return (flags & O_CLOEXEC) != 0;
  }
  return std::nullopt;
}

/// A file that this program opens without close-on-exec, so that the programs that it starts have it open too.
class InheritedFile {
 public:
  explicit InheritedFile(const std::string& path) : descriptor_(open(path.c_str(), O_RDONLY)) {
    if (descriptor_ == -1) throw std::runtime_error("cannot open " + path);
  }
  InheritedFile(const InheritedFile&) = delete;
  InheritedFile& operator=(const InheritedFile&) = delete;
  ~InheritedFile() { close(descriptor_); }

 private:
  int descriptor_;
};

/// The real program at its title screen, with its music playing, and with a viewer that notes what it is given,
/// complains and fails, as the desktop's opener does when there is no program to show a picture.
class Playing : public Program {
 protected:
  void SetUp() override {
    const std::string viewer =
        "#!/bin/sh\necho \"viewing $1\" >> \"$0.seen\"\necho 'no method available' >&2\nexit 3\n";
    std::filesystem::permissions(home.write("xdg-open", viewer), std::filesystem::perms::owner_all);
    ASSERT_TRUE(screen.awaitWindow() && game.prints("Dornquill : Main_Screen")) << game.output();
  }

  AssertionResult until(const std::string& text, const std::function<void()>& act) {
    return repeatUntilLogged(game, text, act);
  }

  ScopedVariable path{"PATH", home.path() + ":" + std::getenv("PATH")};
  VirtualScreen screen{1280, 1024};
  // The game has a descriptor that is not its own and stays open across exec, as one of a library's may.
  std::string inheritedPath = home.write("inherited", "");
  InheritedFile inherited{inheritedPath};
  Process game = start(screen.variable(), {"--verbose"}, {"SDL_AUDIODRIVER=dummy"});
};

TEST_F(Playing, TheMouseLeadsThroughAFirstToolAndEscapeLeadsBack) {
  constexpr engine::Vec2 kCard{384, 544};
  constexpr engine::Vec2 kTissueBox{116, 160};
  constexpr engine::Vec2 kEyelid{478, 600};
  ASSERT_TRUE(until("Dornquill : Level_Screen", [&] { screen.click(kPlayButton); }));
  ASSERT_TRUE(until("Dornquill : phase1Eyeview1", [&] { screen.click(kCard); }));

  // The syringe's blue liquid is pale until the tissue's step is done.
  const auto syringeIsOffered = [&] { return screen.look().at(194, 135).r < 115; };
  const auto pillowShows = [&] { return difference(screen.look().at(115, 650), {255, 255, 255}) < 10; };
  ASSERT_TRUE(eventually(pillowShows));
  ASSERT_FALSE(syringeIsOffered());
  EXPECT_TRUE(eventually([&] {
    screen.moveMouse(kTissueBox);
    screen.press();
    for (const float share : {0.3f, 0.6f, 1.0f}) screen.moveMouse(mix(kTissueBox, kEyelid, share));
    screen.release();
    return syringeIsOffered();
  }));

  ASSERT_TRUE(until("Dornquill : Main_Screen", [&] { screen.hitKey("Escape"); }));
}

TEST_F(Playing, AScreenshotIsSharedOnlyIfItWasSaved) {
  const auto pressShare = [this] { screen.click(kShareButton); };
  const std::string picture = home.path() + "/dornquill/Image_Save.png";
  std::filesystem::create_directory(picture);
  ASSERT_TRUE(until("cannot save \"" + picture + "\": Is a directory", pressShare));
  ASSERT_TRUE(game.prints("showMore"));
  EXPECT_THAT(game.output(), Not(HasSubstr("SaveImageAndroidJNI")));

  std::filesystem::remove(picture);
  ASSERT_TRUE(until("warning: cannot show \"" + picture + "\": xdg-open ended with status 3", pressShare));
  EXPECT_THAT(engine::readFile(home.path() + "/xdg-open.seen"), HasSubstr("viewing " + picture + "\n"));
  EXPECT_THAT(Pixels::load(picture), FieldsAre(768, 1024, _));
  EXPECT_THAT(game.output(), Not(HasSubstr("no method")));
  EXPECT_TRUE(eventually([&] { return game.children().empty(); }));
}

TEST_F(Playing, TheViewerGetsTheStandardStreamsAndNothingElseOfTheGames) {
  // A viewer that stays open while the picture is looked at.
  std::filesystem::permissions(home.write("xdg-open", "#!/bin/sh\nexec sleep 60\n"), std::filesystem::perms::owner_all);
  ASSERT_TRUE(until("host: SaveImageAndroidJNI", [this] { screen.click(kShareButton); }));
  std::vector<pid_t> viewers;
  // Once it sleeps, the loader has closed what it opened on the way.
  const auto sleeps = [](pid_t viewer) {
    long call = -1;
    std::ifstream("/proc/" + std::to_string(viewer) + "/syscall") >> call;
    return call == SYS_clock_nanosleep;
  };
  ASSERT_TRUE(eventually([&] {
    viewers = game.children();
    return !viewers.empty() && std::ranges::all_of(viewers, sleeps);
  }));

  // The game has its music open for as long as it plays, and its own files close on exec whoever starts a program.
  std::map<std::string, bool> content;
  for (const auto& [descriptor, target] : openDescriptors(game.id())) {
    const std::optional<bool> closes = closesOnExec(game.id(), descriptor);
    if (target.starts_with(DORNQUILL_CONTENT_DIR) && closes) content[target] = *closes;
  }
  EXPECT_THAT(content, Contains(Key(EndsWith("/main screen.mp3"))));
  EXPECT_THAT(content, Each(Pair(_, true)));
  EXPECT_THAT(openDescriptors(game.id()), Contains(Pair(_, inheritedPath)));
  for (const pid_t viewer : viewers) {
    EXPECT_THAT(openDescriptors(viewer), ElementsAre(Key(0), Pair(1, "/dev/null"), Pair(2, "/dev/null")));
  }

  // A press that came late may have started another.
  EXPECT_TRUE(eventually([&] {
    for (const pid_t viewer : game.children()) kill(viewer, SIGTERM);
    return game.children().empty();
  }));
}

}  // namespace
