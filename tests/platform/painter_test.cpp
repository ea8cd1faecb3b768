/*
 * Paints packaged pictures through a software renderer and counts how many had to be decoded, so 0
 * means that the painter still had the picture and 1 that it had to decode it. The tests use this
 * count to see what the painter keeps, what it lets go and what it frees on request. A separate
 * test checks which addresses the headless device agrees to open.
 */
#include "platform/sdl/painter.h"

#include <gmock/gmock.h>

#include "platform/headless/headless.h"
#include "platform/log.h"

namespace brockwen {
namespace {

class Painting : public testing::Test {
 protected:
  // A package whose pictures 0, 1, 2 ... are each as large as a room's.
  std::shared_ptr<Package> Rooms(int count) {
    const Surface room(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1080, 24, SDL_PIXELFORMAT_RGB24));
    const std::string file = EncodePng(*room);
    Package::Entries entries;
    for (int i = 0; i < count; ++i) entries[Package::PictureEntry(std::to_string(i))] = file;
    return Package::Holding(entries);
  }

  // How many pictures had to be decoded for it.
  int Show(const Picture& picture) {
    const int before = painter.DecodedPictures();
    painter.Paint({{Shape::Sprite{picture}, {}, {720, 720}, {}, {0, 0, 8, 8}}});
    return painter.DecodedPictures() - before;
  }

  // The order of these members matters: the renderer draws into the surface and the painter refers
  // to the renderer and the fonts, so each must be built before, and destroyed after, what uses
  // it.
  Surface screen{SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888)};
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(screen.get())};
  Fonts fonts{Folders{ProgramFolder(), "", ""}.Fonts()};
  Painter painter{*renderer, fonts};
  LogRecorder log;
};

TEST_F(Painting, KeepsThePicturesSeenLastAndLetsTheOldestGo) {
  const auto package = Rooms(14);
  std::vector<Picture> held;
  for (int i = 0; i < 14; ++i) EXPECT_EQ(Show(held.emplace_back(package->FindPicture(std::to_string(i)))), 1);
  // All fourteen pictures are still in `held`, so holding a picture does not keep it decoded when
  // newer ones need the room.
  EXPECT_EQ(Show(package->FindPicture("12")), 0);
  EXPECT_EQ(Show(package->FindPicture("0")), 1);
}

TEST_F(Painting, ReleasingFreesOnlyWhatNobodyHoldsAndWithItThePackage) {
  auto package = Rooms(2);
  const std::weak_ptr<Package> watched = package;
  Picture held = package->FindPicture("0");
  Show(held);
  Show(package->FindPicture("1"));
  painter.ReleaseUnusedPictures();
  EXPECT_EQ(Show(held), 0);
  // Picture 1 was only ever a temporary, so the release dropped it, while picture 0 was still
  // held.
  EXPECT_EQ(Show(package->FindPicture("1")), 1);

  package.reset();
  held = {};
  painter.ReleaseUnusedPictures();
  // A weak pointer expires only with the last owner, so by now the painter must have let go of the
  // package too.
  EXPECT_TRUE(watched.expired());
}

TEST_F(Painting, APictureThatCannotBeDecodedIsLoggedOnce) {
  const Picture damaged = Package::Holding({{Package::PictureEntry("bad"), "RIFF"}})->FindPicture("bad");
  Show(damaged);
  Show(damaged);
  // Two paints leave one error in all, so a failure has to be remembered instead of being reported
  // at each frame.
  EXPECT_THAT(log.Take(LogLevel::Error), testing::SizeIs(1));
}

TEST(Device, OpensOnlyWebAddresses) {
  LogRecorder log;
  HeadlessDevice device;
  // The empty text, the file address and the option-like text must be refused, while the web
  // address passes on unchanged as one piece, space and semicolon included.
  for (const char* address : {"", "file:///etc/passwd", "--help", "https://example.com/a b;c"})
    device.OpenAddress(address);
  EXPECT_THAT(device.openedAddresses, testing::ElementsAre("https://example.com/a b;c"));
}

}  // namespace
}  // namespace brockwen
