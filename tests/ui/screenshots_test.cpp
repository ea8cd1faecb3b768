/*
 * Plays the test game through its camera and album and checks the picture files that result.
 * Take() gives the headless screen a new size before each tap of the camera, so that the width of
 * a decoded thumbnail leads NumberIn() back to the tap that made it. The last test builds a player
 * of its own, because it has to hand in a disk that can refuse pictures.
 */
#include "core/data_manager.h"
#include "engine/widgets/image.h"
#include "platform/sdl/surface.h"
#include "replay/script.h"
#include "ui/shell_fixture.h"

namespace brockwen {
namespace {

using testing::ElementsAre;

class Screenshots : public ShellFixture {
 protected:
  // Each is of another size, by which a thumbnail can be told from the rest.
  void Take(int count) {
    for (int i = 0; i < count; ++i) {
      // The first tap meets a screen of 18 x 32, the second one of 27 x 48.
      player.Device().screen.pixels = Vec2{9, 16} * static_cast<float>(++taken + 1);
      player.Tap("camera");
    }
  }

  // Which of those taken an image shows, counting from 1; 0 when it is hidden.
  int NumberIn(const std::string& name) {
    const SceneObject& object = Object(name);
    // The photo is as wide as the screen was, so 27 pixels give 27 / 9 - 1 = 2.
    return object.IsActive() ? Decode(*object.Find<Image>()->picture.Read())->w / 9 - 1 : 0;
  }

  std::vector<int> Thumbnails() {
    return {NumberIn("photo1"), NumberIn("photo2"), NumberIn("photo3"), NumberIn("photo4")};
  }

  DataFolder& Files() { return player.Device().platform.files; }
  static std::vector<std::string> Listed() { return DataManager::Instance().GetScreenshotFiles(); }

  int taken = 0;
};

TEST_F(Screenshots, TheCameraTakesTheRoomsSquareOnEveryShapeOfScreen) {
  // The squares follow from a 9:16 stage centred on the screen. At 1536 x 2048 it is 1152 wide,
  // which leaves 192 on either side, and the square begins an eighth of its height down, at 256.
  // At 1080 x 2400 there are 240 above the stage and 240 more within it.
  const struct {
    Vec2 screen;
    Rect square;
  } cases[] = {
      {{1080, 1920}, {0, 240, 1080, 1080}},
      {{1536, 2048}, {192, 256, 1152, 1152}},
      {{1080, 2400}, {0, 480, 1080, 1080}},
  };
  HeadlessScreen& screen = player.Device().screen;
  for (const auto& [pixels, square] : cases) {
    screen.pixels = pixels;
    Run("tap camera\nexpect sounds camera");
    EXPECT_TRUE(Files().Read(Listed().back()) == screen.CapturePng(square)) << pixels.x << " x " << pixels.y;
  }
}

TEST_F(Screenshots, TheRoomFlashesOnceThePhotoIsTakenAndNotInIt) {
  Run("hurry tap camera\nhurry wait 0.05");
  EXPECT_TRUE(Object("cameraFlash").IsActive());
  EXPECT_THAT(Listed(), testing::SizeIs(1)) << "the flash follows the photo";
  // The flash of the first photo is still active at this tap, so a flash drawn into photos would
  // make the two files differ.
  Run("hurry tap camera\nwait 0.1");
  EXPECT_TRUE(Files().Read(Listed().back()) == Files().Read(Listed().front())) << "no flash in the second";
  Run("wait 0.3");
  EXPECT_FALSE(Object("cameraFlash").IsActive());
}

TEST_F(Screenshots, AFileIsNamedAfterTheGameAndTheLocalTime) {
  // The device's seconds have to read 245.078 at the tap, for the 04, 05 and 078 that end the
  // name. Starting the game has used some of them already, hence the subtraction.
  player.Wait(4 * 60 + 5.078 - player.Device().device.Seconds());
  Take(1);
  EXPECT_THAT(Listed(), ElementsAre("ruvennaScreenshot_20250102030405078.png"));
}

TEST_F(Screenshots, TheAlbumShowsTheNewestFourAndClosesTheGapOfADeletedOne) {
  Take(5);
  Run("tap album");
  EXPECT_THAT(Thumbnails(), ElementsAre(2, 3, 4, 5));

  // The second place shows photo 3 by now. Once it is gone the last place stays empty instead of
  // showing photo 1, which the fifth photo has pushed out.
  Run("tap photo2/delete");
  EXPECT_THAT(Thumbnails(), ElementsAre(2, 4, 5, 0));
  EXPECT_EQ(Files().List("Screenshot"), Listed());

  Run("tap photo2\nexpect no-control photo1");
  EXPECT_EQ(NumberIn("detail"), 4);
  Run("tap back\nexpect no-control back");
  EXPECT_FALSE(Object("message").IsActive());

  // The gap closes after each deletion, so three taps on the same place remove photos 2, 4 and 5.
  Run("tap photo1/delete x3");
  EXPECT_THAT(Thumbnails(), ElementsAre(0, 0, 0, 0));
  EXPECT_TRUE(Object("message").IsActive());
}

TEST_F(Screenshots, AMissingOrDamagedFileLeavesItsPlaceEmpty) {
  Take(3);
  // This goes past DataManager, whose list keeps all three names; that is why index 1 below is
  // still the second photo.
  Files().Delete(Listed()[0]);
  Files().Write(Listed()[1], "not a picture");
  Run("tap album");
  EXPECT_THAT(Thumbnails(), ElementsAre(0, 0, 3, 0));
}

TEST(Camera, AScreenshotThatCannotBeWrittenIsLoggedAndPushesNoneOut) {
  // Fails as a full disk does, but only for pictures and only once told to, so the first four
  // photos and the other files are written as usual.
  struct : Disk {
    int Open(const std::filesystem::path& path) override {
      if (!refusesPictures || path.string().find(".png") == std::string::npos) return Disk::Open(path);
      errno = ENOSPC;
      return -1;
    }
    bool refusesPictures = false;
  } disk;
  const TestGame game("Room01: {art: grid.svg}");
  Player::Setup setup = game.Setup();
  setup.disk = &disk;
  Player player(setup);
  player.Device().screen.pixels = {90, 160};
  RunScript(player, "enter ruvenna\ntap start\ntap camera x4");
  const auto before = DataManager::Instance().GetScreenshotFiles();

  disk.refusesPictures = true;
  player.Tap("camera");
  EXPECT_THAT(player.log.Take(LogLevel::Error), ElementsAre(testing::HasSubstr("could not be saved")));
  // Four photos fill the album, so a fifth that succeeded would push out the oldest. The list and
  // the folder must both show that nothing was dropped for one that failed.
  EXPECT_EQ(DataManager::Instance().GetScreenshotFiles(), before);
  EXPECT_EQ(player.Device().platform.files.List("Screenshot"), before);
}

}  // namespace
}  // namespace brockwen
