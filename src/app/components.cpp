#include "app/components.h"

#include <vector>

#include "ads/admob_manager.h"
#include "core/components.h"
#include "donations/purchaser.h"
#include "games/ashdrel/ashdrel.h"
#include "games/drosk/drosk.h"
#include "games/moskery/moskery.h"
#include "games/nimbrel/nimbrel.h"
#include "games/pellimar/pellimar.h"
#include "games/torvel/torvel.h"
#include "menu/components.h"
#include "rooms/components.h"
#include "stand_ins/screens.h"
#include "ui/components.h"

namespace brockwen {

std::span<const GameCode> AllGames() {
  // One line a game, in the order of the stages.
  // clang-format off
  static const std::vector<GameCode> games{
      {"nessaby", nimbrel::AddComponents},
      {"pindrel", pellimar::AddComponents},
      {"vossel", torvel::AddComponents},
      {"tervasso", drosk::AddComponents},
      {"lundrake", moskery::AddComponents},
      {"ruvenna", ashdrel::AddComponents},
  };
  // clang-format on
  return games;
}

const ComponentTable& AllComponents() {
  static const ComponentTable all = [] {
    ComponentTable table;
    AddEngineComponents(table);
    AddCoreComponents(table);
    AddRoomComponents(table);
    table.Add<AdmobManager, Purchaser>();
    AddStandInComponents(table);
    AddUiComponents(table);
    AddMenuComponents(table);
    for (const GameCode& game : AllGames()) {
      table.AddOwned(std::string(game.projectName) + "'s code", game.addComponents);
    }
    return table;
  }();
  return all;
}

}  // namespace brockwen
