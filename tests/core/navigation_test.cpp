/*
 * Tests moving between views by arrows, close-ups and the back key, and how a button looks under
 * the pointer. Each test starts a game from a few rooms, steers it with a script and then asks the
 * room manager or the controls what has changed.
 */
#include <gmock/gmock.h>

#include "core/room_manager.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

TEST(Navigation, ShowsAnArrowForEachNeighbourAndRemembersTheViewLeftLast) {
  StartedGame game(R"(
Room01:
  art: grid.svg
  Room: {leftRoom: Room02}
  children: {toShelf: {over: spot-5, ZoomButton: Room01_01}}
Room01_01: {art: grid.svg}
Room02: {art: grid.svg, Room: {leftRoom: Room02, rightRoom: Room01}}
)");
  // Gives one character for each arrow, its first letter or a dash, so "l-r" means left and right
  // but no down.
  const auto arrows = [&] {
    std::string shown;
    for (const char* arrow : {"left", "down", "right"}) shown += game.player.CanTap(arrow) ? arrow[0] : '-';
    return shown;
  };
  const RoomManager& rooms = RoomManager::Instance();
  EXPECT_EQ(arrows(), "l--");
  EXPECT_EQ(rooms.GetPreviousRoom(), "");

  game.Run("tap toShelf\nexpect room Room01_01\nexpect sounds");
  // The close-up has no neighbours of its own, yet it gets the down arrow as its way out.
  EXPECT_EQ(arrows(), "-d-");
  EXPECT_EQ(rooms.GetPreviousRoom(), "Room01");

  game.Run("tap down\ntap left\nexpect room Room02");
  EXPECT_EQ(arrows(), "l-r");
  // This room is its own left neighbour. The move still counts, so the view left last becomes the
  // same room.
  game.Run("tap left\nexpect room Room02\nexpect sounds");
  EXPECT_EQ(rooms.GetPreviousRoom(), "Room02");

  game.Run("tap home\ntap closeAd\ntap continue\nexpect room Room01");
  EXPECT_EQ(rooms.GetPreviousRoom(), "Room02") << "entering from the title leaves no view behind";
}

TEST(Navigation, EscapeClosesTheTopmostDialogThenTheZoomedItemThenStepsBackOutOfACloseUp) {
  StartedGame game(R"(
Room01:
  art: grid.svg
  children: {toShelf: {over: spot-5, ZoomButton: Room01_01}}
Room01_01: {art: grid.svg}
)");
  game.Give({"key"});
  // Each back may remove one layer only: here the help dialog goes and the close-up beneath it
  // stays.
  game.Run("tap toShelf\ntap help\nback\nexpect no-control close\nexpect room Room01_01");
  game.Run("item key\nitem key\nexpect control closeItem\nback\nexpect no-control closeItem");
  // The last back finds nothing left to step out of and must leave the room as it is.
  game.Run("expect room Room01_01\nback\nexpect room Room01\nback\nexpect room Room01");
  game.Run("tap home\nback\nexpect no-control closeAd");
}

TEST(Navigation, AButtonLooksPressedUnderAHoveringPointerAndNotOnceItIsGone) {
  StartedGame game("Room01: {art: grid.svg}");
  const SceneObject& help = game.player.Control("help");
  // Takes the control's position on the screen from its layout, so the test holds if the button is
  // moved.
  const Vec2 over = help.ToScreen().ToOuter({});
  game.Run(fmt::format("hover {} {}", over.x, over.y));
  EXPECT_TRUE(help.pressed);
  game.Run("hover 360 700");
  EXPECT_FALSE(help.pressed);
  game.Run(fmt::format("hover {} {}\ntap help\nback", over.x, over.y));
  EXPECT_FALSE(help.pressed) << "it was pressed, and then its dialog covered it";
}

}  // namespace
}  // namespace brockwen
