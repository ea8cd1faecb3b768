// The knocks on the little keg, the match that lights two candles, and the bottle's two faces.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "games/venthorp/venthorp.h"
#include "replay/script.h"

namespace brockwen::venthorp {
namespace {

// Tests that play a single story share this fixture's one player, while the table tests below
// build a new Player for each row, so that no row starts with what an earlier one has done.
class Cellar : public testing::Test {
 protected:
  void StartWith(std::initializer_list<ItemTypes> items) {
    Play("enter mabrith \n tap start");
    for (const ItemTypes item : items) ItemManager::Instance().AddItem(item);
  }

  void Play(const std::string& script) { RunScript(player, script); }

  // The sounds recorded so far are dropped between the two scripts, so an `expect sounds` in the
  // second names only what the second has caused.
  void Hear(const std::string& before, const std::string& script) {
    Play(before);
    player.Device().audio.heard.clear();
    Play(script);
  }

  Player player;
};

// Low, high, high, low springs the drawer, and a knock that does not fit the count is not heard.
TEST(Mabrith, KegOpensToLowHighHighLowWhateverLiesBetween) {
  // The second row traces the rule: the first high knock does not fit, one low counts and the next
  // low does not, two of the three highs count, and the last low completes the four. The third row
  // lacks that last low, and the fourth has only its first low counted. In the fifth the player
  // walks away after three good knocks, and since the drawer stays shut at the fourth, leaving the
  // keg must start the count again.
  const std::pair<const char*, const char*> cases[] = {
      {"tap bottom \n tap top x2 \n tap bottom", "Room03_03_02_02"},
      {"tap top \n tap bottom x2 \n tap top x3 \n tap bottom", "Room03_03_02_02"},
      {"tap bottom \n tap top x3", "Room03_03_02_01"},
      {"tap top x2 \n tap bottom x2", "Room03_03_02_01"},
      {"tap bottom \n tap top x2 \n tap down \n tap toKeg \n tap bottom", "Room03_03_02_01"},
  };
  for (const auto& [knocks, room] : cases) {
    SCOPED_TRACE(knocks);
    Player fresh;
    RunScript(fresh, "enter mabrith \n tap start");
    ItemManager::Instance().AddItem(HatchKey);
    RunScript(fresh, "tap right \n tap toCask \n item hatch-key \n tap keyhole \n tap toHatch \n tap toKeg");
    RunScript(fresh, std::string(knocks) + "\nexpect room " + room);
  }
}

// A lock whose clue lies behind another has nothing to set until that clue can be seen, and from then on its
// right answer opens it: the bottle's labels for the grape door and the wine rack, the safe's still life for
// the tin box.
TEST(Mabrith, LocksOpenToTheirAnswerWheneverTheyCanBeSet) {
  // Writes the solved flag and the used knob straight into the saved state, so the safe counts as
  // opened without being played.
  const auto openSafe = [] {
    DataManager::Instance().SaveFlagStatus(SafeSolved, LogicStatus::Clear);
    DataManager::Instance().SaveItemStatus(Knob, ItemStatus::Used);
  };
  // `items` are given in both runs of a lock and `reveal` in only one of them, so the two runs
  // differ in nothing but whether the clue can be seen.
  const struct {
    std::vector<ItemTypes> items;
    std::function<void()> reveal;
    const char* reach;
    const char* answer;
    const char* open;
  } locks[] = {
      {{},
       [] { ItemManager::Instance().AddItem(EmptyBottle); },
       "tap toGrapeLock",
       "tap dial2 x2 \n tap dial3 \n tap check",
       "Room02_06_01"},
      {{},
       [] { ItemManager::Instance().AddItem(EmptyBottle); },
       "tap right \n tap toRackLock",
       "tap dial3 \n tap dial4 \n tap dial8 \n tap check",
       "Room03_05_01"},
      {{Spoon},
       openSafe,
       "tap toUnder \n tap grip \n item spoon \n tap back \n tap toTinLock",
       "tap fruit2 \n tap fruit1 \n tap fruit4 \n tap fruit3 \n tap check",
       "Room02_05_02"},
  };
  for (const auto& lock : locks) {
    for (const bool revealed : {false, true}) {
      SCOPED_TRACE(std::string(lock.reach) + (revealed ? ", with its clue in sight" : ""));
      Player fresh;
      RunScript(fresh, "enter mabrith \n tap start");
      for (const ItemTypes item : lock.items) ItemManager::Instance().AddItem(item);
      // The clue is revealed before the walk to the lock, so the lock's view already finds it in
      // sight when it is first shown.
      if (revealed) lock.reveal();
      RunScript(fresh, lock.reach);
      if (revealed) {
        RunScript(fresh, std::string(lock.answer) + "\nexpect room " + lock.open);
      } else {
        // Without the clue the answer is not even tried: the missing `check` button shows that
        // there is nothing to confirm it with.
        RunScript(fresh, "expect no-control check");
      }
    }
  }
}

TEST_F(Cellar, KegOpensAgainOnALaterVisit) {
  StartWith({HatchKey});
  Play("tap right \n tap toCask \n item hatch-key \n tap keyhole \n tap toHatch \n tap toKeg");
  // The way back leads through `toTap`, and the knocks must be given again although the drawer has
  // already been open.
  Play("tap bottom \n tap top x2 \n tap bottom \n expect room Room03_03_02_02 \n tap down \n tap toTap");
  // The first three knocks belong to the script whose sounds are dropped, so `hammer` is the
  // fourth knock alone and `correct` the drawer.
  Hear("tap bottom \n tap top x2",
       "tap bottom \n expect sounds hammer correct \n expect room Room03_03_02_02");
}

// The match stays for the second candle, whichever that is, and goes with it.
TEST(Mabrith, LitMatchGoesWithTheSecondCandleEitherWay) {
  for (const auto& [first, second] :
       {std::pair{"toLeftSconce", "toRightSconce"}, {"toRightSconce", "toLeftSconce"}}) {
    SCOPED_TRACE(first);
    Player fresh;
    RunScript(fresh, "enter mabrith \n tap start");
    ItemManager::Instance().AddItem(LitMatch);
    RunScript(fresh, std::string("tap left \n tap ") + first +
                         " \n item lit-match \n tap candle \n expect bar lit-match");
    // The match is not selected again here, so it must still be selected after the first candle.
    // An `expect bar` with no names after it wants an empty bar.
    RunScript(fresh, std::string("tap down \n tap ") + second + " \n tap candle \n expect bar");
  }
}

TEST(Mabrith, MatchStrikesOnItsBoxAndTheBoxOnTheMatch) {
  for (const auto& [shown, held] : {std::pair{"match", "matchbox"}, {"matchbox", "match"}}) {
    SCOPED_TRACE(shown);
    Player fresh;
    RunScript(fresh, "enter mabrith \n tap start");
    ItemManager::Instance().AddItem(Match);
    ItemManager::Instance().AddItem(Matchbox);
    // Selecting the same item twice brings up its close view, where `strike` is found, and the
    // third `item` picks what is struck against it. The first row therefore reads match, match,
    // matchbox, and either way both items give place to the lit match.
    RunScript(fresh, fmt::format("item {0} \n item {0} \n item {1} \n tap strike \n expect bar lit-match",
                                 shown, held));
  }
}

TEST_F(Cellar, BottleTurnsOverAndOpensFromEitherFaceWithTheCorkscrewOnly) {
  StartWith({Bottle, Corkscrew, Matchbox});
  Hear("item bottle \n item bottle",
       "tap bottle \n expect sounds item \n expect bar bottle corkscrew matchbox");
  // The matchbox is selected but does nothing to the bottle: both taps only turn it, with the same
  // sound as before, and the bar is unchanged.
  Hear("item matchbox",
       "tap bottle \n tap bottle \n expect sounds item item \n expect bar bottle corkscrew matchbox");
  // The bottle has been turned three times by now, so the corkscrew meets the face that was not
  // shown first. Opening it uses the corkscrew up.
  Hear("item corkscrew", "tap bottle \n expect sounds opener \n expect bar open-bottle matchbox");
}

}  // namespace
}  // namespace brockwen::venthorp
