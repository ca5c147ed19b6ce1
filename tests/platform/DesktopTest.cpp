/*
 * Tests how the desktop host shares a picture and where the game looks for its content, its user
 * folder and the home folder. Sharing is watched through small shell scripts that stand in for the
 * picture viewer and note their arguments in a file beside themselves. The viewer runs as a
 * separate process, so the tests poll for that file. The folder tests work on temporary folders
 * and on environment variables set for the test.
 */
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

#include "proj.desktop/DesktopHost.h"
#include "proj.desktop/Folders.h"
#include "tests/platform/Support.h"
#include "tests/support/StageTest.h"

namespace dornquill::desktop {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace testing_support;

using Desktop = StageTest;

constexpr engine::JavaMethod kShare{"org/dornquill/AndroidJNI", "SaveImageAndroidJNI", "(Ljava/lang/String;)V"};

TEST_F(Desktop, SharingHandsThePathToTheViewerAsOneUntouchedArgument) {
  const std::string viewer = content.write("viewer", "#!/bin/sh\necho \"$# $1\" > \"$0.seen\"\n");
  fs::permissions(viewer, fs::perms::owner_all);
  const std::string seen = content.write("viewer.seen", "");

  DesktopHost(viewer).callStatic(kShare, "a $(b); c.png");
  // The script notes its argument count and first argument. Had a shell read the path, it would
  // have run $(b) and split the name at the semicolon.
  EXPECT_TRUE(eventually([&] { return engine::readFile(seen) == "1 " + content.path() + "/a $(b); c.png\n"; }));
  // The log line about sharing is expected after a frame has run, not straight from callStatic().
  runFrames(1);
  EXPECT_THAT(log.infos, Contains("Sharing Done"));

  DesktopHost("absent-viewer").callStatic(kShare, "picture.png");
  EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("picture.png"), HasSubstr("absent-viewer"))));
}

TEST(DesktopSharing, TheViewerGetsTheWholePathOfAPictureInARelativeFolder) {
  const TempFolder folder;
  const std::string viewer = folder.write("viewer", "#!/bin/sh\necho \"$1\" > \"$0.seen\"\n");
  fs::permissions(viewer, fs::perms::owner_all);
  const engine::Recorder ignore = [](std::string_view /*kind*/, std::string_view /*subject*/) {};
  engine::BlindGraphics graphics;
  engine::RecordingAudio audio{ignore};
  engine::RecordingHost javaSide{ignore};
  engine::Store store;
  // A folder whose name would be taken for an option.
  engine::Engine running{{graphics, audio, store, javaSide, folder.path(), "-x"}};

  DesktopHost(viewer).callStatic(kShare, "picture.png");
  // The whole path begins with a slash, so a viewer cannot take the folder -x for an option.
  const std::string whole = (fs::current_path() / "-x/picture.png").string() + "\n";
  EXPECT_TRUE(eventually([&] {
    running.runFrame();
    // The shell creates the file before echo fills it, so its presence alone does not show that
    // the path has arrived.
    return fs::exists(viewer + ".seen") && engine::readFile(viewer + ".seen") == whole;
  }));
}

TEST_F(Desktop, TheContentIsFoundFromEitherOfItsFolders) {
  const fs::path data = content.path();
  fs::create_directory(data / "Qorv");
  content.write("Qorv/Splash.png", "");
  // The second field is the folder that holds Splash.png; once both folders have one, below, the
  // outer folder wins.
  EXPECT_THAT(findContent(data), FieldsAre(data, data / "Qorv"));

  content.write("Splash.png", "");
  // Paths compare by their elements, so a trailing slash, a dot or a relative start left in the
  // result would fail here.
  for (const fs::path& given : {data, data / "", data / "Qorv", data / "Qorv/", data / "Qorv/.", fs::relative(data)}) {
    EXPECT_THAT(findContent(given), FieldsAre(data, data)) << given;
  }
}

TEST_F(Desktop, WithoutAValidDataHomeTheUsersFolderIsInTheHomeFolder) {
  const ScopedVariable home("HOME", content.path());
  // The XDG rules call for an absolute path, so this value has to be ignored.
  const ScopedVariable dataHome("XDG_DATA_HOME", "relative");
  EXPECT_EQ(userFolder(), content.path() + "/.local/share/dornquill");
  EXPECT_TRUE(fs::is_directory(content.path() + "/.local/share/dornquill"));
}

TEST_F(Desktop, WithoutAWholeHomePathTheHomeIsTheOneInThePasswordDatabase) {
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  const ScopedVariable home("HOME", "");
  EXPECT_EQ(homeFolder(), fs::path(entry->pw_dir));
  setenv("HOME", "relative", 1);
  EXPECT_EQ(homeFolder(), fs::path(entry->pw_dir));
  unsetenv("HOME");
  EXPECT_EQ(homeFolder(), fs::path(entry->pw_dir));
}

}  // namespace
}  // namespace dornquill::desktop
