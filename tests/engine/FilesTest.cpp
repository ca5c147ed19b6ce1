/*
 * Checks how the engine finds, caches and misses its files, and how writeFile replaces a file by
 * way of a draft beside it. The draft's name holds random bytes, so this program supplies its own
 * getrandom, and a counter turns the next draws into zeros; a test can then plant something at the
 * very path that the writer will try. The cache tests run on the engine's fixture, while the
 * writer's need no more than a folder. A failed write arrives as a FileError whose whole text is
 * compared.
 */
#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/nodes/Label.h"
#include "tests/engine/EngineTest.h"

namespace {

/// How many of the next draws of random bytes give zeros, so that the name of the writer's next draft is foreseen.
std::atomic<int> foreseenDraws = 0;

}  // namespace

/// Takes the place of the C library's in this program, for the engine's draws.
extern "C" ssize_t getrandom(void* buffer, std::size_t length, unsigned int flags) {
  // A failed exchange loads the current count into left, so the loop tries again or ends at zero.
  // A count of 1 thus gives exactly one draw of zeros, even if several threads draw at once.
  for (int left = foreseenDraws.load(); left > 0;) {
    if (foreseenDraws.compare_exchange_weak(left, left - 1)) {
      std::memset(buffer, 0, length);
      return static_cast<ssize_t>(length);
    }
  }
  // Asks the kernel directly, as a call to getrandom by name would come back to this function.
  return syscall(SYS_getrandom, buffer, length, flags);
}

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::UnorderedElementsAreArray;

using FilesTest = EngineTest;

TEST_F(FilesTest, TheCacheSharesPicturesAndASpriteOutlastsIt) {
  stage->addChild(sprite("shown"));
  // Weak pointers let the test watch the textures without keeping them alive itself.
  const std::weak_ptr<Texture> shown = textures().get("shown");
  EXPECT_EQ(quads().at(0).texture, shown.lock().get());
  content.writeBlankPicture("idle", 1, 1);
  const std::weak_ptr<Texture> idle = textures().get("idle");
  EXPECT_FALSE(idle.expired());

  // Nothing but the cache holds "idle" now, whereas the sprite on the stage holds "shown" too.
  textures().removeUnused();
  EXPECT_TRUE(idle.expired());
  EXPECT_EQ(textures().get("shown"), shown.lock());

  textures().removeAll();
  // The sprite keeps the old texture alive, so the emptied cache has to load a second one for the
  // same name.
  EXPECT_NE(textures().get("shown"), shown.lock());
  EXPECT_THAT(drawn(), ElementsAre("shown"));
}

TEST_F(FilesTest, AKeptPictureOutlivesWhatHeldItAndAskingWhetherAFileIsThereWarnsOfNothing) {
  content.writeBlankPicture("kept.png", 1, 1);
  // keep() holds the picture against removeUnused() though no sprite uses it; removeAll() lets go
  // of it all the same.
  textures().keep("kept.png");
  const std::weak_ptr<Texture> kept = textures().get("kept.png");
  textures().removeUnused();
  EXPECT_EQ(textures().get("kept.png"), kept.lock());
  EXPECT_THAT(textures().names(), ElementsAre("kept.png"));
  textures().removeAll();
  EXPECT_TRUE(kept.expired());

  EXPECT_TRUE(files().has("kept.png"));
  EXPECT_FALSE(files().has("missing.png"));
  // The file exists in the content folder, but the name climbs out of that folder first, so the
  // answer is no.
  EXPECT_FALSE(files().has("../kept.png"));
  EXPECT_THAT(log.warnings, IsEmpty());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(FilesTest, AMissingOrDamagedFileIsWarnedAboutOnceAndTheGameGoesOn) {
  content.write("damaged.png", "not a picture");
  // The second round asks for everything again, with the textures dropped in between. A file must
  // still be warned about once, so the memory of a warning has to outlast the cache.
  for (int round = 0; round < 2; ++round) {
    stage->addChild(Sprite::create("missing.png"));
    stage->addChild(Sprite::create("damaged.png"));
    stage->addChild(Label::create("Hello", {}));
    audio().playEffect("effect.mp3");
    audio().playMusic("tune.mp3");
    textures().removeAll();
  }
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("missing.png\": no such file"), HasSubstr("damaged.png\": not a PNG"),
                                        HasSubstr("Font.ttf"), HasSubstr("effect.mp3"), HasSubstr("tune.mp3")));
  EXPECT_THAT(drawn(), IsEmpty());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(FilesTest, SearchPathsComeBeforeTheResourceRootAndNoNameLeadsOutside) {
  const testing_support::TempFolder mounted;
  // The pictures differ in width so that the width tells which file was found: 1 is the mounted
  // "both", 2 would be the one in the resource root, and 3 is found in the root alone.
  mounted.writeBlankPicture("both", 1, 1);
  content.writeBlankPicture("both", 2, 2);
  content.writeBlankPicture("root", 3, 3);
  files().setSearchPaths({mounted.path()});
  EXPECT_EQ(Sprite("both").size().width, 1);
  EXPECT_EQ(Sprite("root").size().width, 3);
  // The file is there, but an absolute path is not a name within the roots.
  EXPECT_EQ(textures().get(content.path() + "/root"), nullptr);
}

TEST_F(FilesTest, APictureThatCannotBeSavedIsReportedAsSuch) {
  EXPECT_FALSE(director().savePicture(*stage, "shot.png"));
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("shot.png")));
}

/// Files written in a folder of their own.
struct FileWriterTest : testing::Test {
  // The mask drops the file's type and keeps the permissions with the set-ID and sticky bits. A
  // file that cannot be looked up gives 0.
  static mode_t permissions(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
  }

  /// A group and permissions, as "group mode" in octal.
  static std::string groupAndPermissions(gid_t group, mode_t mode) {
    std::array<char, 32> text{};
    // At least four octal digits: group 0 with mode 0640 gives "0 0640", and 02770 shows its extra
    // bit as "2770".
    std::snprintf(text.data(), text.size(), "%u %04o", group, mode);
    return text.data();
  }

  /// The file's group and permissions.
  static std::string groupAndPermissions(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? groupAndPermissions(status.st_gid, status.st_mode & 07777) : "absent";
  }

  std::vector<std::string> names() const {
    std::vector<std::string> names;
    // The folder is listed in no fixed order, so callers compare the names without regard to it.
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    return names;
  }

  testing_support::TempFolder folder;
};

/// What a failure to write a file says.
std::string writingFailure(const std::string& path, const std::string& cause) {
  return "cannot write \"" + path + "\": " + cause;
}

/// The umask for as long as this lives.
struct ScopedUmask {
  // umask() sets the new mask and returns the old one in a single call. The mask belongs to the
  // whole process, so it must be put back, and a copy of this object would put it back twice.
  explicit ScopedUmask(mode_t mask) : kept(umask(mask)) {}
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;
  ~ScopedUmask() { umask(kept); }
  mode_t kept;
};

TEST_F(FileWriterTest, WhatIsPlantedWhereTheDraftIsToBeIsNeitherWrittenThroughNorWaitedFor) {
  const std::string victim = folder.write("victim.txt", "victim");
  // Writing through either link would change victim.txt, and opening the pipe to write would wait
  // until someone reads.
  const std::vector<std::pair<std::string, std::function<int(const std::string&)>>> plantings{
      {"link", [&](const std::string& at) { return symlink(victim.c_str(), at.c_str()); }},
      {"hard link", [&](const std::string& at) { return link(victim.c_str(), at.c_str()); }},
      {"pipe", [](const std::string& at) { return mkfifo(at.c_str(), 0666); }},
  };
  // Gathers the names that the folder should hold at the end, so that a forgotten draft shows as
  // one too many.
  std::vector<std::string> left{"victim.txt"};
  // The draft's name is foreseen once, and the writer takes another; or each time, and it gives up.
  for (const int foreseen : {1, INT_MAX}) {
    for (const auto& [kind, plant] : plantings) {
      SCOPED_TRACE(kind + (foreseen == 1 ? " once" : " each time"));
      const std::string name = kind + std::to_string(foreseen) + ".txt";
      const std::string target = folder.path() + "/" + name;
      // This has to match the writer's own naming: a dot, the target's name, the random part as
      // zeros, and ".tmp", in the target's folder.
      const std::string planted = folder.path() + "/." + name + ".0000000000000000.tmp";
      ASSERT_EQ(plant(planted), 0);
      left.push_back(fs::path(planted).filename());

      foreseenDraws = foreseen;
      // The write runs in a thread of its own, so that one stuck on the pipe can be noticed.
      // std::launch::async matters, as a deferred call would not start before get(). An empty text
      // means success.
      std::future<std::string> writing = std::async(std::launch::async, [&target] {
        try {
          writeFile(target, "new");
          return std::string();
        } catch (const FileError& error) {
          return std::string(error.what());
        }
      });
      if (writing.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "the writer waits for a reader";
        // A reader that does not block opens the pipe at once and so frees the waiting writer. It
        // stays open until the writer is done; without it the test would hang instead of failing.
        const int reader = open(planted.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writing.wait();
        close(reader);
      }
      const std::string failure = writing.get();
      // After INT_MAX the counter is still far from zero, and it serves the whole program, so it
      // is reset before anything else draws.
      foreseenDraws = 0;
      EXPECT_EQ(readFile(victim), "victim");
      // Asks about the planted entry itself, where a plain status would follow the link to the
      // victim.
      EXPECT_TRUE(fs::exists(fs::symlink_status(planted)));
      if (foreseen == 1) {
        EXPECT_EQ(failure, "");
        EXPECT_EQ(readFile(target), "new");
        left.push_back(name);
      } else {
        // With each draw the same, the name is taken each time, and the writer gives up with the
        // system's own reason.
        EXPECT_EQ(failure, writingFailure(target, "File exists"));
      }
    }
  }
  // Ten names in all: the victim, six planted things, and the three targets written when the name
  // was foreseen once.
  EXPECT_THAT(names(), UnorderedElementsAreArray(left));
}

TEST_F(FileWriterTest, AReplacedFileKeepsItsPermissionsAndANewOneHasTheUmasks) {
  // Under this mask a new file gets 0600 at most, so wider permissions must have been set on
  // purpose.
  const ScopedUmask mask(077);
  for (const mode_t mode : {0600, 0444, 0640, 0666, 0755}) {
    // The number in the name is decimal: mode 0600 makes "kept384". Mode 0444 lets not even the
    // owner open the file for writing, yet it can be replaced, which needs only the folder's
    // leave.
    const std::string target = folder.write("kept" + std::to_string(mode), "old");
    ASSERT_EQ(chmod(target.c_str(), mode), 0);
    writeFile(target, "new");
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(permissions(target), mode) << std::oct << mode;
  }

  // A link in the file's place is replaced, with the permissions of the file that it leads to, which is left alone.
  const std::string linked = folder.write("linked", "linked");
  const std::string link = folder.path() + "/link";
  ASSERT_EQ(chmod(linked.c_str(), 0640), 0);
  fs::create_symlink(linked, link);
  writeFile(link, "new");
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(readFile(link), "new");
  EXPECT_EQ(permissions(link), 0640);
  EXPECT_EQ(readFile(linked), "linked");

  // A new file gets 0666 less the bits of the mask: 0666 without 022 is 0644.
  for (const auto& [newMask, mode] : std::vector<std::pair<mode_t, mode_t>>{{077, 0600}, {022, 0644}, {0, 0666}}) {
    const ScopedUmask inner(newMask);
    const std::string fresh = folder.path() + "/new" + std::to_string(newMask);
    writeFile(fresh, "new");
    EXPECT_EQ(permissions(fresh), mode) << std::oct << newMask;
  }
}

TEST_F(FileWriterTest, AReplacedFileKeepsItsGroupWhereTheWriterMayGiveIt) {
  using testing_support::kNobody;
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of a group that is not the writer's own";
  const ScopedUmask mask(077);
  // Root may give the draft any group, and the set-group-ID bit with it.
  for (const mode_t mode : {0660, 02770, 02640}) {
    const std::string target = folder.write("grouped" + std::to_string(mode), "old");
    // The group goes first, as chown may clear the set-group-ID bit that chmod then sets.
    ASSERT_EQ(chown(target.c_str(), 0, kNobody), 0);
    ASSERT_EQ(chmod(target.c_str(), mode), 0);
    writeFile(target, "new");
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(groupAndPermissions(target), groupAndPermissions(kNobody, mode));
  }

  // Another user may not give its draft root's group: the file has the writer's, and no set-group-ID bit for it.
  ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0);
  // The file is root's, but the folder is the writer's, and that is enough to put another file in
  // its place.
  const std::string rootsGroup = folder.write("roots", "old");
  ASSERT_EQ(chmod(rootsGroup.c_str(), 02666), 0);
  EXPECT_EQ(testing_support::asNobody([&] {
              writeFile(rootsGroup, "new");
              return groupAndPermissions(rootsGroup);
            }),
            groupAndPermissions(kNobody, 0666));
  EXPECT_EQ(readFile(rootsGroup), "new");
}

TEST_F(FileWriterTest, AFailureNamesTheFileAndLeavesNothingBehindAndTheLongestNameIsWritten) {
  const std::string old = folder.write("old", "old");
  folder.write("file", "");
  ASSERT_EQ(mkfifo((folder.path() + "/pipe").c_str(), 0600), 0);
  fs::create_directory(folder.path() + "/folder");
  struct Case {
    std::string target;
    std::string cause;
  };
  // The pipe's cause is the engine's own wording; the others are the system's. NAME_MAX + 1 is one
  // character too long, and the last target names the folder itself.
  for (const auto& [target, cause] : std::vector<Case>{
           {folder.path() + "/absent/list.txt", "No such file or directory"},
           {folder.path() + "/file/list.txt", "Not a directory"},
           {folder.path() + "/pipe", "not a regular file"},
           {folder.path() + "/folder", "Is a directory"},
           {folder.path() + "/" + std::string(NAME_MAX + 1, 'n'), "File name too long"},
           {folder.path() + "/", "Is a directory"},
       }) {
    try {
      writeFile(target, "new");
      ADD_FAILURE() << target << " was written";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), writingFailure(target, cause));
      EXPECT_EQ(error.cause(), cause);
    }
  }

  // The file may grow no larger than it is, as if the disk were full.
  rlimit kept{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
  // Three bytes hold "old" but not the six of "larger". Only the soft limit is lowered, so it can
  // be raised again.
  const rlimit full{3, kept.rlim_max};
  // SIGXFSZ would end the program by default. Once it is ignored, the write that goes over the
  // limit fails with an error instead.
  const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
  // An EXPECT, not an ASSERT, so that the limit and the signal's handling are restored even if
  // this fails.
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  EXPECT_THROW(writeFile(old, "larger"), FileError);
  setrlimit(RLIMIT_FSIZE, &kept);
  std::signal(SIGXFSZ, ignored);
  EXPECT_EQ(readFile(old), "old");

  // Exactly NAME_MAX characters with the ".txt". The draft's usual form adds 22 more (two dots,
  // sixteen zeros and ".tmp"), so the writer cannot use the whole name in it.
  const std::string longest = std::string(NAME_MAX - 4, 'n') + ".txt";
  EXPECT_NO_THROW(writeFile(folder.path() + "/" + longest, "new"));
  EXPECT_THAT(names(), UnorderedElementsAreArray(std::vector<std::string>{longest, "old", "file", "pipe", "folder"}));
  EXPECT_TRUE(fs::is_empty(folder.path() + "/folder"));
  EXPECT_EQ(readFile(folder.path() + "/" + longest), "new");
}

}  // namespace
}  // namespace engine
