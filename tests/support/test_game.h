#pragma once

#include <string>

#include "pack/content.h"
#include "replay/player.h"

namespace brockwen {

// A small game in the real shell, behind the menu's first cell. A test writes only its views, the first of
// which is Room01, on the drawing grid.svg.
//
//   items     coin (Item001), key, saw, apple, pear, plum, gem, bell, cup, hat
//   flags     first (LogicFlag001), second, third, solved
//   grid.svg  elements spot-1 to spot-9, in three rows; the states lit and lit-too of spot-1 and spot-9
//   hints     101 until the key is got, then 102 with the answer 103
//   zoomed    the key turns over to the bell, the apple is cut into a coin, the saw and the pear make a gem,
//             and the plum melts into a pear in an animation of one frame, "molten", of a second
//   rooms     beside the stock kinds, locks whose answers are in their code: TestOrderRoom, TestSocketsRoom
//             and TestFiguresRoom; and TestLateGetRoom, a take that wrongly hands its item out after its
//             frames
//
// Its pictures have their names but are not drawn.
class TestGame final {
 public:
  static constexpr char Project[] = "ruvenna";

  // The program's types, and the hint provider of this game.
  static const ComponentTable& Components();
  // Throws on a mistake, as the packer does. Files in `changed` replace those of the game's folder.
  static pack::Compiled Compile(const std::string& views,
                                const std::map<std::string, std::string>& changed = {});

  explicit TestGame(const std::string& views);

  Player::Setup Setup() const { return {.program = program.Path(), .components = &Components()}; }
  const pack::Compiled& Compiled() const { return compiled; }

 private:
  TemporaryFolder program;
  pack::Compiled compiled;
};

// A test game that has been entered and started.
struct StartedGame {
  explicit StartedGame(const std::string& views);

  // Runs a replay script, and throws when it fails.
  void Run(const std::string& script);
  // Puts items into the bar, as a room would.
  void Give(std::initializer_list<const char*> items);
  // The short name of the picture that the current view, or the named object in it, shows; "" when hidden.
  std::string Shows(const std::string& object = "");
  // The names of the current view's controls that can be tapped.
  std::string Hotspots();
  SceneObject& InView(const std::string& object);

  TestGame game;
  Player player;
};

}  // namespace brockwen
