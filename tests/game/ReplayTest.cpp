/*
 * Runs the replay tool inside the test process, feeding it commands through an in-memory file and
 * catching its output and errors as text. The tests cover what it prints for a good script, how it
 * reports bad commands, options and files, and whether a recorded random run comes out the same
 * again. Its status is 0 for success, 2 for bad input and 1 for a picture that cannot be written.
 */
#include <iomanip>
#include <sstream>
#include <tuple>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/graphics/PngSize.h"
#include "engine/recording/TempFolder.h"
#include "tools/child/Child.h"
#include "tools/replay/Replay.h"
#include "tools/replay/Script.h"

namespace dornquill {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct Outcome {
  int status = 0;
  std::string out;
  std::string errors;
  // Taken from the file's position after the run, so it includes what was read ahead but not used.
  off_t read = 0;  ///< bytes of the commands
};

/// The commands are its standard input.
Outcome replay(const std::vector<std::string>& arguments, const std::string& commands) {
  // A file in memory rather than a pipe: it takes any length of commands without a reader at the
  // other end, and its position can be asked for afterwards.
  const int in = memfd_create("commands", MFD_CLOEXEC);
  // Writing leaves the position at the end, so without the seek back the tool would find no
  // commands at all.
  if (in == -1 || write(in, commands.data(), commands.size()) != static_cast<ssize_t>(commands.size()) ||
      lseek(in, 0, SEEK_SET) != 0) {
    throw std::runtime_error("cannot hold the commands");
  }
  std::ostringstream out;
  std::ostringstream errors;
  const int status = runReplay(arguments, in, out, errors);
  // Must come before the close, after which the position is gone.
  const off_t read = lseek(in, 0, SEEK_CUR);
  close(in);
  return {status, out.str(), errors.str(), read};
}

TEST(Replay, PrintsWhatHappensAndWhatIsDrawn) {
  const TempFolder folder;
  // The space in the name shows that a path needs no quotes. The script also has a comment line,
  // an empty line, a comment after a command, and a last line without a line break.
  const std::string shot = folder.path() + "/a shot.png";
  const Outcome outcome =
      replay({"--scene", "Level_Screen"},
             "# a comment\n\nwait 2\ndown 725 512  # the arrow\nup 725 512\nshot " + shot + "\ndump");

  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.out, StartsWith("0.00\tscreen\tDornquill : Level_Screen\n0.00\tmusic\tlevel  screen.mp3\n"
                                      "2.02\tsound\tOther button.mp3\n"
                                      "2.03\tsprite\tLevel_BG.png\t0.00\t-20.48\t768.00\t1044.48\t255\n"));
  EXPECT_THAT(outcome.out, EndsWith("2.03\tend\n"));
  EXPECT_EQ(readPngSize(shot), (Size{768, 1280}));
}

TEST(Replay, PrintsTheLogAmongTheEventsWhenVerbose) {
  const std::string script = "wait 2\ntap 384 512\n";
  EXPECT_THAT(replay({"--scene", "FaceSurgeryView", "--verbose"}, script).out, HasSubstr("\tlog\t384.00,512.00\n"));
  // The same script without the option, to show that the log lines come from it alone.
  EXPECT_THAT(replay({"--scene", "FaceSurgeryView"}, script).out, Not(HasSubstr("\tlog\t")));
}

TEST(Replay, RefusesBadInputAndSaysWhere) {
  for (const char* line : {"jump 1 2", "down 1", "down 1 2 3", "down 1x 2", "wait -1", "wait nan", "key", "shot"}) {
    const Outcome outcome = replay({}, std::string("wait 0.1\n") + line);
    EXPECT_EQ(outcome.status, 2) << line;
    EXPECT_THAT(outcome.errors, HasSubstr("line 2")) << line;
  }
  const TempFolder folder;
  // The last argument is the one at fault, so it must appear in the message. The final seed is 2
  // to the power of 64, one more than 64 bits can hold.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--scene", "Nobody"},
                                                    {"--seed"},
                                                    {"--fast"},
                                                    {"/nowhere/script"},
                                                    {folder.path()},
                                                    {"--seed", "-1"},
                                                    {"--seed", "1 2"},
                                                    {"--seed", "0x10"},
                                                    {"--seed", "18446744073709551616"}}) {
    const Outcome outcome = replay(arguments, "");
    EXPECT_EQ(outcome.status, 2) << arguments.back();
    EXPECT_THAT(outcome.errors, HasSubstr(arguments.back()));
  }
  // A script that cannot be read, or whose line is longer than any command, is not taken for a shorter one.
  for (const auto& [arguments, commands, message] :
       std::vector<std::tuple<std::vector<std::string>, std::string, std::string>>{
           {{}, "wait 0.1\n" + std::string(70000, 'x') + "\nwait 0.1\n", "line 2: longer than 65536 bytes\n"},
           {{"/proc/self/mem"}, "", "cannot read \"/proc/self/mem\": Input/output error\n"},
           {{"-h"}, "", "unknown option \"-h\"\nusage: dornquill-replay "},
           {{"--", "-h"}, "", "unknown option \"--\"\nusage: dornquill-replay "},
       }) {
    const Outcome outcome = replay(arguments, commands);
    EXPECT_EQ(outcome.status, 2) << message;
    EXPECT_THAT(outcome.errors, StartsWith("dornquill-replay: " + message));
  }
  // Nor is an endless line read to its end, as from /dev/zero: a long one stands for it, which a reader without a cap
  // would read whole at once, and take for an unknown command.
  const Outcome endless = replay({}, std::string(std::size_t{1} << 20, '\0'));
  EXPECT_EQ(endless.status, 2);
  EXPECT_EQ(endless.errors, "dornquill-replay: line 1: longer than 65536 bytes\n");
  // With a limit of 65536 bytes the tool may read fewer than 131072 of the 1048576 that are on
  // offer; this leaves room for reading in blocks.
  EXPECT_LT(endless.read, 2 * Script::kLongestLine);
}

TEST(Replay, AShotThatCannotBeWrittenIsAFailureAndNotBadInput) {
  const TempFolder folder;
  for (const auto& [path, message] : std::vector<std::pair<std::string, std::string>>{
           {"/nowhere/a.png", "cannot write \"/nowhere/a.png\": No such file or directory\n"},
           {folder.path(), "cannot write \"" + folder.path() + "\": Is a directory\n"}}) {
    const Outcome outcome = replay({}, "wait 0.1\nshot " + path + "\nwait 0.1\n");
    // The line number is given here as well, so only the status tells this failure from a bad
    // command.
    EXPECT_EQ(outcome.status, 1) << path;
    EXPECT_EQ(outcome.errors, "dornquill-replay: line 2: " + message);
  }
}

TEST(Replay, RepeatsARandomPlayersRunFromItsScript) {
  std::ostringstream expected;
  std::string script;
  {
    // The inner block ends this player before the replay makes its own, as both use the shared
    // game state.
    Player player({.scene = SceneId::Phase2_Face, .seed = 5});
    Child child(player, 5, true);
    for (int gesture = 0; gesture < 400; ++gesture) child.act();
    // The script holds what the finger did but is replayed with the scene and seed given again as
    // options; both must match those above.
    script = player.script();
    for (const GameEvent& event : player.events()) printEvent(expected, event);
  }
  // The whole text is compared, so each event must come in the same order and at the same printed
  // time.
  EXPECT_EQ(replay({"--scene", "Phase2_Face", "--seed", "5"}, script).out, expected.str());
}

}  // namespace
}  // namespace dornquill
