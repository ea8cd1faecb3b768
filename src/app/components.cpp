/*
 * Gathers the component types of the whole program into one table. AllGames pairs each project
 * name with the function that adds that game's types, and AllComponents adds the shared parts
 * first and then walks that list. Both results are built on the first call and shared from then
 * on.
 */
#include "app/components.h"

#include <vector>

#include "ads/admob_manager.h"
#include "core/components.h"
#include "donations/purchaser.h"
#include "games/ashdrel/ashdrel.h"
#include "games/blythmor/blythmor.h"
#include "games/brannow/brannow.h"
#include "games/corvane/corvane.h"
#include "games/drosk/drosk.h"
#include "games/fidwell/fidwell.h"
#include "games/gleddon/gleddon.h"
#include "games/harnaby/harnaby.h"
#include "games/larrick/larrick.h"
#include "games/moskery/moskery.h"
#include "games/nimbrel/nimbrel.h"
#include "games/pellimar/pellimar.h"
#include "games/prellick/prellick.h"
#include "games/quessly/quessly.h"
#include "games/tobbrin/tobbrin.h"
#include "games/torvel/torvel.h"
#include "games/venthorp/venthorp.h"
#include "games/wendrill/wendrill.h"
#include "menu/components.h"
#include "rooms/components.h"
#include "stand_ins/screens.h"
#include "ui/components.h"

namespace brockwen {

// The span points into a static list, so it stays valid after the call. A game without a line here
// adds no types to the table.
std::span<const GameCode> AllGames() {
  // One line a game, in the order of the stages.
  // clang-format off
  static const std::vector<GameCode> games{
      {"nessaby", nimbrel::AddComponents},
      {"pindrel", pellimar::AddComponents},
      {"vossel", torvel::AddComponents},
      {"tervasso", drosk::AddComponents},
      {"brindlow", gleddon::AddComponents},
      {"mabrith", venthorp::AddComponents},
      {"gavrosse", wendrill::AddComponents},
      {"yabbern", prellick::AddComponents},
      {"zelbrin", fidwell::AddComponents},
      {"ostrevel", harnaby::AddComponents},
      {"lundrake", moskery::AddComponents},
      {"drennick", quessly::AddComponents},
      {"corrimac", tobbrin::AddComponents},
      {"quorvel", larrick::AddComponents},
      {"pelterin", corvane::AddComponents},
      {"tamsolt", blythmor::AddComponents},
      {"kulmora", brannow::AddComponents},
      {"ruvenna", ashdrel::AddComponents},
  };
  // clang-format on
  return games;
}

const ComponentTable& AllComponents() {
  // The lambda runs once, on the first call, so the table can be filled step by step and still be
  // const afterwards.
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
      // The label names the owner of the types, such as "nessaby's code". The name is a
      // string_view and has to become a string before text can be appended.
      table.AddOwned(std::string(game.projectName) + "'s code", game.addComponents);
    }
    return table;
  }();
  return all;
}

}  // namespace brockwen
