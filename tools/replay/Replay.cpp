/*
 * Plays a script of commands on a Player and prints what happens as lines with tabs between the
 * fields. runReplay turns the arguments into options, opens the script and calls play, which takes
 * one line at a time, checks all of it and only then runs it. Events, dumps and log lines share
 * one output stream, flushed before each line is read and at the player's frame callback. Failures
 * travel up as exceptions, and runReplay makes exit statuses of them.
 */
#include "tools/replay/Replay.h"

#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StandardStreams.h"
#include "engine/recording/TempFolder.h"
#include "engine/sdl/SdlGraphics.h"
#include "tools/harness/Usage.h"
#include "tools/replay/Script.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

constexpr std::string_view kUsage = R"(usage: dornquill-replay [--scene CLASS] [--seed N] [--verbose] [FILE]

Plays the game by the commands in FILE or on standard input, one a line; # starts a comment.
Points are in the window's 768 x 1024 frame, from its bottom left. With --verbose, the game's log is printed
among what happens, as "log" lines.

  wait SECONDS                    run that many seconds of frames
  down X Y, move X Y, up X Y      one touch event, then one frame
  tap X Y, drag X Y X Y           a whole touch
  key CODE                        one key release (6 is back), then one frame
  background, foreground          the app's two lifecycle events
  follow MOVES                    make that many moves, doing what the hints show
  finish                          play the present scene to its end
  shot FILE                       save the frame as a 768 x 1280 PNG
  dump                            list every picture in the window, back to front
)";

const Usage usage{.program = "dornquill-replay", .text = kUsage, .options = {"--scene", "--seed", "--verbose"}};

constexpr int kFailed = 1;
constexpr int kBadInput = 2;
constexpr double kLongestWait = 86400;
constexpr float kFurthestPoint = 1e6f;

struct Arguments {
  GameOptions game;
  std::optional<std::string> file;
  bool verbose = false;
};

/// The words of one line. Asking for one that is not there, or not as it should be, throws.
class Words {
 public:
  explicit Words(const std::string& line) : line_(line) {}

  // Both bounds are allowed values, and their type decides what is read: a wait, bounded by
  // doubles, takes 2.5, while a key code, bounded by ints, reads 2 and is refused at the point.
  template <class T>
  T number(T least, T most) {
    T value{};
    // The number has to stop at white space or at the end of the line, so 12abc is refused. The
    // end is asked for first: once there, peek gives EOF, which is no white space.
    if (!(line_ >> value) || (!line_.eof() && !std::isspace(line_.peek())))
      throw std::runtime_error("expected a number");
    if (value < least || value > most) throw std::runtime_error("the number is out of range");
    return value;
  }
  // Items in braces are evaluated from left to right, so x is read before y. Function arguments in
  // parentheses would have no fixed order.
  Vec2 point() { return {number(-kFurthestPoint, kFurthestPoint), number(-kFurthestPoint, kFurthestPoint)}; }
  // Gives empty text at the end of the line instead of throwing; parseCommand and end rely on
  // that.
  std::string word() {
    std::string text;
    line_ >> text;
    return text;
  }
  std::string rest() {
    std::string text;
    if (!std::getline(line_ >> std::ws, text)) throw std::runtime_error("expected a file name");
    // Cuts trailing blanks, and the carriage return of a line that ended in CR LF. The text starts
    // with something other than white space, so the search finds a place.
    return text.erase(text.find_last_not_of(" \t\r") + 1);
  }
  void end() {
    if (const std::string extra = word(); !extra.empty()) throw std::runtime_error("unexpected \"" + extra + "\"");
  }

 private:
  std::istringstream line_;
};

Arguments parseArguments(std::span<const std::string> words) {
  Arguments arguments;
  for (auto word = words.begin(); word != words.end(); ++word) {
    // Moves the loop's own iterator on, so the value is not taken for an option or a file next
    // time round. Afterwards *word is the value, as the message about an unknown scene needs.
    const auto value = [&]() -> const std::string& {
      if (word + 1 == words.end()) throw std::runtime_error(*word + " needs a value");
      return *++word;
    };
    if (*word == "--scene") {
      arguments.game.scene = sceneNamed(value());
      if (!arguments.game.scene) throw std::runtime_error("unknown scene class \"" + *word + "\"");
    } else if (*word == "--verbose") {
      arguments.verbose = true;
    } else if (*word == "--seed") {
      try {
        arguments.game.seed = parseWholeNumber(value());
      } catch (const std::invalid_argument& error) {
        // An invalid_argument is no runtime_error, so runReplay would not catch it unchanged.
        throw std::runtime_error(std::string("--seed: ") + error.what());
      }
    } else if (arguments.file) {
      throw std::runtime_error("unexpected \"" + *word + "\"");
    } else {
      arguments.file = *word;
    }
  }
  return arguments;
}

// Counts on play having set two decimals on the stream. The end line comes even when no picture is
// listed, so a reader knows where the list stops.
void dump(std::ostream& out, double time) {
  for (const Seen& seen : seeAll()) {
    if (seen.isText) continue;
    out << time << "\tsprite\t" << seen.name << '\t' << seen.box.x << '\t' << seen.box.y << '\t' << seen.box.right()
        << '\t' << seen.box.top() << '\t' << seen.opacity << '\n';
  }
  out << time << "\tend\n";
}

/// What a line asks for, ready to be done once the whole line has proved sound.
std::function<void()> parseCommand(const std::string& name, Words& words, Player& player, std::ostream& out) {
  if (name.empty()) return [] {};
  // Here and below, the words are read while the lambda is made, not when it runs, so a bad one
  // throws before the player does anything.
  if (name == "wait") return [&, seconds = words.number(0.0, kLongestWait)] { player.wait(seconds); };
  if (name == "down") return [&, point = words.point()] { player.down(point); };
  if (name == "move") return [&, point = words.point()] { player.move(point); };
  if (name == "up") return [&, point = words.point()] { player.up(point); };
  if (name == "tap") return [&, point = words.point()] { player.tap(point); };
  if (name == "drag") return [&, way = std::array{words.point(), words.point()}] { player.drag(way[0], way[1]); };
  if (name == "key") return [&, code = words.number(0, INT32_MAX)] { player.key(code); };
  if (name == "background") return [&] { player.background(); };
  if (name == "foreground") return [&] { player.foreground(); };
  if (name == "shot") return [&, path = words.rest()] { player.shot(path); };
  if (name == "dump") return [&] { dump(out, player.time()); };
  if (name == "follow") {
    return [&, moves = words.number(0, 10000)] {
      // The count is tested before the wait, so "follow 3" waits at most three times. The loop
      // ends early, without an error, if waitUntil gives false.
      for (int move = 0; move < moves && player.waitUntil([&] { return player.takesInput(); }); ++move)
        makeMove(player);
    };
  }
  if (name == "finish") {
    return [&] {
      if (!playScene(player)) throw std::runtime_error("the scene did not end");
    };
  }
  throw std::runtime_error("unknown command \"" + name + "\"");
}

/// Thrown once standard output is lost, which is said at exit.
struct OutputLost {};

/// Sends what has been printed on its way, and stops at the first write that fails rather than at the script's end.
void sendPrinted(std::ostream& out) {
  // OutputLost is no runtime_error, so it passes the handlers in play and reaches runReplay
  // without a line number.
  if (!engine::flushStandardOutput() || !out.flush()) throw OutputLost();
}

/// Prints the log's lines among the events, for as long as it lives. Warnings go to standard error as before.
class PrintedLog {
 public:
  PrintedLog(std::ostream& out, std::ostream& errors, const Player& clock) {
    engine::setLogSink([&out, &errors, &clock](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) {
        errors << "warning: " << line << '\n';
      } else {
        out << std::fixed << std::setprecision(2) << clock.time() << "\tlog\t" << line << '\n';
      }
    });
  }
  PrintedLog(const PrintedLog&) = delete;
  PrintedLog& operator=(const PrintedLog&) = delete;
  ~PrintedLog() { engine::setLogSink(nullptr); }
};

void play(const Arguments& arguments, Script& script, std::ostream& out, std::ostream& errors) {
  // The graphics and the folder are declared before the player that uses them, and the log after
  // it. Locals are destroyed in reverse, so the sink goes before the player whose clock it reads.
  SdlGraphics sdlGraphics;
  const TempFolder writable(TempFolder::Removal::AlsoOnSignals);
  GameOptions options = arguments.game;
  options.graphics = &sdlGraphics;
  options.writableFolder = writable.path();
  options.onEvent = [&out](const GameEvent& event) { printEvent(out, event); };
  out << std::fixed << std::setprecision(2);
  Player player(std::move(options));
  std::optional<PrintedLog> log;
  if (arguments.verbose) log.emplace(out, errors, player);
  // What happens goes out as it happens, and what each command printed before the next is read. Standard output's own
  // flush keeps the cause of a write that fails, for the message at exit.
  player.onFrame = [&out] { sendPrinted(out); };

  for (;;) {
    sendPrinted(out);
    // Stands outside the try, because the script's message about a line that is too long names the
    // line already.
    const std::optional<std::string> line = script.nextLine();
    if (!line) return;
    try {
      Words words(line->substr(0, line->find('#')));
      const std::function<void()> command = parseCommand(words.word(), words, player, out);
      // Comes before the command runs: "tap 1 2 3" is refused without a tap.
      words.end();
      command();
    } catch (const engine::FileError& error) {
      // Stays a FileError, so that runReplay returns kFailed and not kBadInput.
      throw engine::FileError("line " + std::to_string(script.lineNumber()) + ": " + error.what());
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(script.lineNumber()) + ": " + error.what());
    }
  }
}

}  // namespace

void printEvent(std::ostream& out, const GameEvent& event) {
  if (event.kind == "screen" || event.kind == "music" || event.kind == "sound" || event.kind == "missing") {
    out << std::fixed << std::setprecision(2) << event.time << '\t' << event.kind << '\t' << event.subject << '\n';
  }
}

int runReplay(std::span<const std::string> arguments, int in, std::ostream& out, std::ostream& errors) {
  if (const std::optional<int> status = usage.answer({arguments.begin(), arguments.end()}, out, errors)) return *status;
  Arguments parsed;
  try {
    parsed = parseArguments(arguments);
  } catch (const std::runtime_error& error) {
    return usage.refuse(error.what(), errors);
  }
  try {
    // Script can be neither copied nor moved; each branch makes a temporary, so the chosen one is
    // built in place.
    Script script = parsed.file ? Script(*parsed.file) : Script(in);
    play(parsed, script, out, errors);
    return 0;
  } catch (const OutputLost&) {
    return kFailed;
  } catch (const engine::FileError& error) {
    errors << usage.program << ": " << error.what() << '\n';
    return kFailed;
  } catch (const std::runtime_error& error) {
    // A script that cannot be opened or read ends here too, as Script throws a plain
    // runtime_error.
    errors << usage.program << ": " << error.what() << '\n';
    return kBadInput;
  }
}

}  // namespace dornquill
