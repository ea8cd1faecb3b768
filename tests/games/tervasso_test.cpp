// The tools' parts and the toy theatre, in the orders that the walkthrough does not take.

#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/room_manager.h"
#include "engine/widgets/image.h"
#include "games/drosk/drosk.h"
#include "replay/script.h"

namespace brockwen::drosk {
namespace {

class Tervasso : public testing::Test {
 protected:
  void StartWith(std::initializer_list<ItemTypes> items) {
    Play("enter tervasso \n tap start");
    for (const ItemTypes item : items) ItemManager::Instance().AddItem(item);
  }

  void Play(const std::string& script) { RunScript(player, script); }

  // Reads the picture of whichever room is current, so it must be called while the player still
  // stands in the view under test.
  std::string Picture() {
    const SceneObject* view = player.Program().FindByName(RoomManager::Instance().GetCurrentRoom());
    return view->Find<Image>()->picture.Name();
  }

  Player player;
};

TEST_F(Tervasso, TwoHeadsDoNotJoinButTheHandleTakesEitherOfThem) {
  StartWith({Handle, AxeHead, HammerHead});
  // The first half opens the axe head's close view and tries the other head on it, which must
  // change nothing. The second opens the handle's view, where the hammer head joins although the
  // axe head was tried before it.
  Play(R"(item axe-head
          item axe-head
          item hammer-head
          tap join
          expect bar handle axe-head hammer-head
          item handle
          item handle
          item hammer-head
          tap join
          expect bar hammer axe-head)");
}

TEST_F(Tervasso, TakingThePineConeLeavesTheHammerBehindEvenInParts) {
  StartWith({Handle, BenchBattery, HammerHead});
  // These flags are set directly, so the casket can be reached without solving what normally comes
  // before it.
  for (const LogicFlags flag : {RingsSolved, WedgeDriven}) {
    DataManager::Instance().SaveFlagStatus(flag, LogicStatus::Clear);
  }
  // Both loose parts leave the bar though they were never joined, and the weight is listed first,
  // in the place the handle has left, ahead of the battery.
  Play(R"(tap right
          tap right
          tap toBench
          tap toCasket
          tap weight
          expect bar clock-weight bench-battery)");
}

TEST_F(Tervasso, TheTheatreTakesItsButtonFirstButPlaysOnlyWithBothBatteries) {
  StartWith({StartButton, BenchBattery, ClockBattery});
  // The bays are tapped with the button selected and must not take it; only the socket does.
  Play("tap left \n tap toTheatre \n item start-button \n tap bays \n tap socket");
  EXPECT_EQ(Picture(), "Room04_01/button");
  Play("item bench-battery \n tap bays \n expect no-control push");
  EXPECT_EQ(Picture(), "Room04_01/cell-button");
  // Once pushed, the button can't be pushed again.
  Play("item clock-battery \n tap bays \n tap push \n expect no-control push");
  EXPECT_EQ(Picture(), "Room04_01/playing");
}

}  // namespace
}  // namespace brockwen::drosk
