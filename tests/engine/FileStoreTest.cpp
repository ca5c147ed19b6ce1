/*
 * Checks the file-backed store by writing through one FileStore and reading through another on the
 * same path, so that what is compared has been through the file. The fixture gives a test its own
 * folder, a path in it and the warnings logged meanwhile. Stores that are damaged, too large,
 * unreadable or unwritable must cost an exact number of warnings, while values set in the running
 * program stay readable. The last test forks writers and kills them at work.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/FileStore.h"
#include "engine/core/Files.h"
#include "tests/support/Scratch.h"

namespace engine {
namespace {

using namespace std::string_literals;
using namespace testing;

struct FileStoreTest : Test {
  testing_support::TempFolder folder;
  testing_support::LogCapture log;
  // Built from the folder, so it has to be declared after it: members are initialised in the order
  // of their declaration.
  std::string path = folder.path() + "/store.json";
};

TEST_F(FileStoreTest, ValuesKeepTheirTypesFromRunToRun) {
  FileStore first(path);
  first.set("bool", true);
  first.set("int", -7);
  first.set("whole float", 1.0f);
  first.set("float", 0.1f);
  // JSON has no number for infinity, and \xff alone is not valid UTF-8. The test asks that these
  // two values cause no warning and leave the other keys readable.
  first.set("infinite", std::numeric_limits<float>::infinity());
  first.set("not UTF-8", "\xff"s);
  // The s suffix keeps the zero byte and the "!" after it. Without it the text would be taken as a
  // C string and end before the zero.
  first.set("a \"key\"\n", "caf\u00e9\0!"s);

  const FileStore second(path);
  EXPECT_TRUE(second.get<bool>("bool"));
  EXPECT_EQ(second.get<int>("int"), -7);
  EXPECT_EQ(second.get<float>("whole float"), 1.0f);
  EXPECT_EQ(second.get<float>("float"), 0.1f);
  EXPECT_EQ(second.get<std::string>("a \"key\"\n"), "caf\u00e9\0!"s);
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(FileStoreTest, EachDamagedStoreIsSetAsideWhole) {
  // In turn: nothing at all, text cut short, an array at the top, an object as a value, an integer
  // one above the largest 32-bit int (2147483647), a number far beyond a float's range, and
  // nesting deep enough to exhaust the stack of a parser that recurses.
  const std::vector<std::string> damaged{
      "", R"({"a": tr)", "[1]", R"({"a": {}})", R"({"a": 2147483648})", R"({"a": 1e300})", std::string(100'000, '[')};
  for (const std::string& text : damaged) {
    // Each round puts the next damaged text over the good store that the round before left behind.
    folder.write("store.json", text);
    FileStore(path).set("fresh", true);
    EXPECT_TRUE(FileStore(path).get<bool>("fresh"));
  }

  // One warning for each text: the second FileStore of a round reads the fresh store and must add
  // none.
  EXPECT_THAT(log.warnings, AllOf(SizeIs(damaged.size()), Each(HasSubstr(path))));
  std::vector<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) kept.push_back(readFile(file.path()));
  // The folder also holds the last fresh store, hence a superset. Texts set aside earlier must
  // survive later ones, so they cannot share one name.
  EXPECT_THAT(kept, IsSupersetOf(damaged));
}

TEST_F(FileStoreTest, WhatIsNotARegularFileIsLeftAsItIsAfterOneWarning) {
  const std::string folderPath = folder.path() + "/folder";
  std::filesystem::create_directory(folderPath);
  // Opening a pipe to read waits for a writer, and /dev/zero never ends, so a store that read
  // before it looked at the kind of file would hang here.
  ASSERT_EQ(mkfifo((folder.path() + "/pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder.path() + "/zeros");
  for (const std::string name : {"pipe", "zeros", "folder"}) {
    const std::string thing = folder.path() + "/" + name;
    FileStore store(thing);
    store.set("a", 1);
    EXPECT_EQ(store.get<int>("a"), 1);
    EXPECT_FALSE(std::filesystem::is_regular_file(thing)) << name;
  }
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("pipe\": not a regular file; it is left as it is"),
                                        HasSubstr("zeros\": not a regular file"), HasSubstr("folder\": not a")));
  // Still the three things made above: no draft or copy has appeared beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}

TEST_F(FileStoreTest, AFileThatCannotBeReadIsLeftAsItIsAfterOneWarning) {
  const std::string text = R"({"a": 1})";
  folder.write("store.json", text);
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  // Root may read any file: the store and its folder are another user's, who may not.
  if (geteuid() == 0) {
    // As owner of the folder, that user could put a new file in the store's place, so an unchanged
    // file shows that the store held back.
    ASSERT_EQ(chown(folder.path().c_str(), testing_support::kNobody, testing_support::kNobody), 0);
    ASSERT_EQ(chown(path.c_str(), testing_support::kNobody, testing_support::kNobody), 0);
  }
  // Value and warnings come back as one text. "a is 2" shows that the value lasts in memory, and a
  // single warning line shows that the second set() adds none.
  const std::string outcome = testing_support::asNobody([this] {
    FileStore store(path);
    store.set("a", 2);
    store.set("b", 3);
    std::string told = "a is " + std::to_string(store.get<int>("a")) + "\n";
    for (const std::string& warning : log.warnings) told += warning + "\n";
    return told;
  });

  EXPECT_EQ(outcome, "a is 2\ncannot load \"" + path + "\": Permission denied; it is left as it is\n");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0);
  // Only after the mode has been checked is the file opened up again, as an ordinary user could
  // not read it otherwise.
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  EXPECT_EQ(readFile(path), text);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(FileStoreTest, NoStoreIsLargerThanAStoreCanBe) {
  // Two braces and kLargestStore - 1 spaces make one byte more than the limit. Spaces after the
  // object are valid JSON, so the size alone is at fault.
  const std::string tooLarge = "{}" + std::string(kLargestStore - 1, ' ');
  folder.write("store.json", tooLarge);
  FileStore store(path);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("larger than it may be; it is set aside")));

  store.set("small", "x"s);
  // The value alone fills the limit, and its key and quotes go beyond it. The file must keep what
  // the earlier set() saved.
  store.set("large", std::string(kLargestStore, 'x'));
  EXPECT_THAT(log.warnings, ElementsAre(_, HasSubstr("would be larger than a store may be")));
  EXPECT_EQ(FileStore(path).get<std::string>("small"), "x");
  EXPECT_EQ(readFile(path + ".damaged"), tooLarge);
}

TEST_F(FileStoreTest, AnUnwritableStoreWarnsOnceAndLastsForTheRun) {
  // The cause comes at the end of the warning, even after a long path.
  std::string deep = folder.path();
  // Fifteen levels of 201 characters add 3015 to the path: long, but each name stays below Linux's
  // 255 and the path below its 4096.
  for (int level = 0; level < 15; ++level) deep += "/" + std::string(200, 'a' + level);
  std::filesystem::create_directories(deep);
  for (const std::string& where : {folder.path(), deep}) {
    // A regular file where the path needs a folder stops even root, whom permissions would not.
    std::ofstream(where + "/file").put('\n');
    const std::string blocked = where + "/file/store.json";
    FileStore store(blocked);
    store.set("a", 1);
    store.set("a", 2);

    EXPECT_EQ(store.get<int>("a"), 2);
    EXPECT_THAT(log.warnings, ElementsAre("cannot save \"" + blocked + "\": Not a directory"));
    log.warnings.clear();
  }
}

TEST_F(FileStoreTest, TwoWritersAndTheirKillsNeverLeaveHalfAStore) {
  // A long value gives a kill more time to fall in the middle of a write, and its loss would show
  // a store cut short.
  const std::string ballast(20'000, 'x');
  FileStore(path).set("ballast", ballast);
  const auto startWriter = [this] {
    const pid_t writer = fork();
    if (writer != 0) return writer;
    // The child never leaves this loop, so it cannot go on to run the rest of the test; only the
    // kill ends it.
    for (FileStore store(path);;) store.set("count", store.get<int>("count") + 1);
  };

  const std::array writers{startWriter(), startWriter()};
  // A failed fork gives -1, and kill(-1, ...) would signal every process that this user may
  // signal.
  ASSERT_THAT(writers, Each(Gt(0)));
  while (log.warnings.empty() && FileStore(path).get<int>("count") < 200) std::this_thread::yield();
  for (const pid_t writer : writers) {
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
  }

  // Compared outside the macro, so that a failure does not print 20,000 characters twice.
  EXPECT_TRUE(FileStore(path).get<std::string>("ballast") == ballast);
  EXPECT_THAT(log.warnings, IsEmpty());
}

}  // namespace
}  // namespace engine
