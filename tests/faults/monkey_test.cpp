// Random taps, drags and long presses, which wait for no fade, dialog or advertisement.

#include <gmock/gmock.h>

#include <random>

#include "replay/player.h"

namespace brockwen {
namespace {

using Kind = InputEvent::Kind;

// The parameter is the seed, so a failure is repeated by running the same instance.
class Monkey : public testing::TestWithParam<unsigned> {
 protected:
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }

  // A little beyond the screen too, where the bars are.
  Vec2 Anywhere() { return {Between(-20, 740), Between(-20, 1300)}; }

  // Half the time a control, since blind taps would seldom get through a dialog.
  Vec2 Target() {
    // Asked for anew each time, since any act may have changed what is on the screen.
    const std::vector<Button*> controls = player.Controls();
    if (controls.empty() || random() % 2) return Anywhere();
    return controls[random() % controls.size()]->Object().ToScreen().origin;
  }

  // Of 100 acts about 60 are taps, 8 drags, 6 holds, 6 turns of the wheel, 4 half gestures, 1 a
  // trip to the background and 15 waits.
  void Act() {
    const int choice = random() % 100;
    if (choice < 60) {
      player.Tap(Target());
    } else if (choice < 68) {
      player.Drag(Target(), Anywhere());
    } else if (choice < 74) {
      player.Hold(Target(), Between(0.3f, 1));
    } else if (choice < 80) {
      player.Send({Kind::Wheel, Anywhere(), Between(-900, 900)});
    } else if (choice < 84) {
      // Sent singly, so a press may never be released and a release may come without a press.
      constexpr Kind Halves[] = {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp};
      player.Send({Halves[random() % 3], Target()});
    } else if (choice < 85) {
      player.Send({Kind::Background});
      player.Wait(random() % 2 ? 1 : 3600);
      player.Send({Kind::Foreground});
    } else {
      player.Wait(Between(0, 1.2f));
    }
  }

  // The scene alone is not enough: options must also be within reach, with nothing lying over it.
  bool IsInTheMenu() { return player.Program().SceneIndex() == 0 && player.CanTap("options"); }

  // Taps the first way out that can be tapped, then waits and looks again, because each tap may
  // uncover another layer. Twelve rounds without the menu are a failure.
  void FindTheMenu() {
    player.hurried = false;
    for (int step = 0; step < 12; ++step) {
      player.Wait(4);
      player.Settle();
      if (IsInTheMenu()) return;
      for (const char* way : {"closeAd", "cancelPurchase", "closeThanks", "back", "close", "cancel",
                              "closeItem", "toMenu", "home", "menu"}) {
        if (!player.CanTap(way)) continue;
        player.Tap(way);
        break;
      }
    }
    // FAIL leaves only this function, so the caller needs ASSERT_NO_FATAL_FAILURE to stop as well.
    FAIL() << "no way back from " << testing::PrintToString(player.Texts());
  }

  std::mt19937 random{GetParam()};
  Player player;
};

TEST_P(Monkey, CausesNoErrorAndAlwaysLeavesAWayToTheMenu) {
  constexpr const char* Games[] = {"nessaby", "pindrel", "vossel", "tervasso", "ruvenna"};
  for (int bout = 0; bout < 20; ++bout) {
    const Vec2 cell = player.FindCell(Games[random() % std::size(Games)]);
    player.hurried = true;
    // Odd bouts begin inside a game, even ones in the menu.
    if (bout % 2) player.Tap(cell);
    for (int act = 0; act < 150; ++act) Act();
    ASSERT_NO_FATAL_FAILURE(FindTheMenu()) << "bout " << bout;
    ASSERT_THAT(player.log.Take(LogLevel::Error), testing::IsEmpty()) << "bout " << bout;
  }
}

// Range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Range(1u, 7u));

}  // namespace
}  // namespace brockwen
