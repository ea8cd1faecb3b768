/*
 * Plays a script line by line. RunScript splits a line into Words, Run takes words off the front
 * as its command needs them, and whatever remains is an error. After each command the program
 * settles, unless `hurry` was given, and the log is searched for errors. Everything that goes
 * wrong is thrown, and RunScript adds the place and the line before passing it on, which ends the
 * script.
 */
#include "replay/script.h"

#include <fmt/format.h>

#include <charconv>
#include <deque>
#include <iterator>
#include <sstream>

#include "core/escape_game_utils.h"
#include "core/game_manager.h"
#include "core/original_manager.h"
#include "core/room_manager.h"
#include "core/save_file_manager.h"
#include "core/text_manager.h"

namespace brockwen {

const char ScriptHelp[] =
    R"(One command a line; # begins a comment. After each the program runs until it is at rest.
  enter PROJECT           scroll the menu to that game and tap it; ends on its title screen
  tap NAME [xN]           a control that can be tapped, N times; NAME may be the end of a path
  tap X Y                 a point of the 720 by 1280 screen
  item NAME               the bar slot that holds it
  hold X Y SECONDS        a long press
  drag X Y X Y            a quick stroke
  wheel X Y DISTANCE      scroll down by so many units
  hover X Y               the pointer moves there with no button held, as a mouse does
  back                    the Escape key: what the way back does
  wait SECONDS
  hurry COMMAND           the same, without waiting for the program to come to rest
  background, foreground
  restart [LANGUAGE]      end the program where it stands and start it again on the same data;
                          with a language, as if that had been chosen in the menu
  shot FILE.png           what a player would see
  film PREFIX SECONDS     a shot every quarter second of the program's time while it runs on, as
                          PREFIX-00.png, PREFIX-01.png...; after `hurry`, it films what the tap set off
  expect hint ID [ID]     what the game's hint provider answers now
  expect room NAME
  expect bar [NAME...]    exactly these items, in the order of their slots
  expect control NAME     it can be tapped; `expect no-control` for the opposite
  expect sounds [NAME...] all that was heard since the last such line
  expect cleared          the game's clear mark is saved)";

namespace {

// The rest of a line.
class Words final {
 public:
  explicit Words(const std::string& line) {
    // Without a `#`, find gives npos and substr keeps the whole line. A `#` inside a word cuts it
    // too: "tap Door#2" is read as "tap Door".
    std::istringstream stream(line.substr(0, line.find('#')));
    words.assign(std::istream_iterator<std::string>(stream), {});
  }

  bool IsEmpty() const { return words.empty(); }
  bool BeginsWithDigit() const {
    return !IsEmpty() && std::isdigit(static_cast<unsigned char>(words.front()[0]));
  }

  std::string Next() {
    if (IsEmpty()) throw ReplayError("the command ends too soon");
    const std::string word = words.front();
    words.pop_front();
    return word;
  }

  // The number must fill the word after the prefix: with prefix "x", "x3" gives 3, while "3", "x"
  // and "x3a" are refused.
  float Number(std::string_view prefix = "") {
    const std::string word = Next();
    const char* end = word.data() + word.size();
    float number = 0;
    if (!word.starts_with(prefix) || word == prefix ||
        std::from_chars(&word[prefix.size()], end, number).ptr != end) {
      throw ReplayError(fmt::format("\"{}\" stands where {}<number> belongs", word, prefix));
    }
    return number;
  }

  // The braces make sure that x is read before y.
  Vec2 Point() { return {Number(), Number()}; }
  // Leaves no words behind, so a command that ends with this never has any left over.
  std::string Rest() { return fmt::to_string(fmt::join(std::exchange(words, {}), " ")); }

 private:
  std::deque<std::string> words;
};

template <class List>
std::string Joined(const List& list) {
  return fmt::to_string(fmt::join(list, " "));
}

// Both sides are joined by single spaces, so spacing in the script does not matter, but order
// does. An empty list equals an empty rest. The message gives only what was found, as RunScript
// puts the line with the expectation in front of it.
void ExpectEqual(const std::string& found, const std::string& expected) {
  if (found != expected) throw ReplayError(fmt::format("found \"{}\"", found));
}

void Expect(Player& player, Words& words) {
  const std::string what = words.Next();
  if (what == "control") {
    player.Control(words.Next());
  } else if (what == "no-control") {
    if (player.CanTap(words.Next())) throw ReplayError("it can be tapped");
  } else if (what == "sounds") {
    // The list is emptied even when the comparison fails, so the next such line starts afresh.
    ExpectEqual(Joined(std::exchange(player.Device().audio.heard, {})), words.Rest());
  } else if (!GameManager::Exists()) {
    throw ReplayError("no game is open");
  } else if (what == "hint") {
    ExpectEqual(Joined(GameManager::Instance().OriginalManager().showHintMessage()), words.Rest());
  } else if (what == "room") {
    ExpectEqual(RoomManager::Instance().GetCurrentRoom(), words.Next());
  } else if (what == "bar") {
    ExpectEqual(Joined(player.Bar()), words.Rest());
  } else if (what == "cleared") {
    if (!SaveFileManager::Load(GameManager::Instance().GameTitle(), ClearMarksFile, false)) {
      throw ReplayError("the game has no clear mark");
    }
  } else {
    throw ReplayError(fmt::format("nothing can be expected of \"{}\"\n{}", what, ScriptHelp));
  }
}

void Tap(Player& player, Words& words) {
  // A word that begins with a digit is taken as a coordinate, so a control with such a name has to
  // be given by a longer path that begins otherwise.
  if (words.BeginsWithDigit()) return player.Tap(words.Point());
  const std::string name = words.Next();
  // The name is looked up again for each tap, because the tap before may have changed the scene.
  // "x3" taps three times, and "x0" not at all.
  for (float times = words.IsEmpty() ? 1 : words.Number("x"); times > 0; --times) player.Tap(name);
}

void Film(Player& player, Words& words) {
  constexpr double Interval = 0.25;
  const std::string prefix = words.Next();
  const float seconds = words.Number();
  if (seconds < 0 || seconds > 600) throw ReplayError("film at most ten minutes");
  // The first shot is taken at once, before any time passes: 1 second gives five, numbered 00 to
  // 04. The small addition keeps rounding from dropping the last one. From the hundredth on, the
  // number simply grows wider.
  for (int frame = 0; frame * Interval <= seconds + 1e-6; ++frame) {
    if (frame > 0) player.Wait(Interval);
    UnsyncedDisk().Replace(fmt::format("{}-{:02}.png", prefix, frame), player.Screenshot());
  }
}

void Restart(Player& player, Words& words) {
  // Must come before the restart, which carries over the language that the device has at that
  // moment.
  if (!words.IsEmpty()) EscapeTextManager::Instance().SetLanguage(words.Next());
  player.Restart();
}

void Run(Player& player, Words& words) {
  using Kind = InputEvent::Kind;
  const std::string command = words.Next();
  if (command == "hurry") {
    // Stays set for the rest of this line; RunScript clears it. The command itself is run by a
    // second call on the remaining words.
    player.hurried = true;
    Run(player, words);
  } else if (command == "enter") {
    player.Enter(words.Next());
  } else if (command == "tap") {
    Tap(player, words);
  } else if (command == "item") {
    player.TapItem(player.Item(words.Next()));
  } else if (command == "hold") {
    // Read into a variable first, since the order in which a call's arguments are evaluated is not
    // fixed. The braces around the wheel event below do fix it.
    const Vec2 point = words.Point();
    player.Hold(point, words.Number());
  } else if (command == "drag") {
    const Vec2 from = words.Point();
    player.Drag(from, words.Point());
  } else if (command == "wheel") {
    player.Send({Kind::Wheel, words.Point(), words.Number()});
  } else if (command == "hover") {
    player.Send({Kind::PointerMove, words.Point()});
  } else if (command == "back") {
    player.Send({Kind::Back});
  } else if (command == "wait") {
    player.Wait(words.Number());
  } else if (command == "background" || command == "foreground") {
    player.Send({command == "background" ? Kind::Background : Kind::Foreground});
  } else if (command == "restart") {
    Restart(player, words);
  } else if (command == "shot") {
    UnsyncedDisk().Replace(words.Next(), player.Screenshot());
  } else if (command == "film") {
    Film(player, words);
  } else if (command == "expect") {
    Expect(player, words);
  } else {
    throw ReplayError(fmt::format("no command \"{}\"\n{}", command, ScriptHelp));
  }
}

// Without tolerance the first batch of errors ends the script; with it they are printed and the
// script goes on.
void FailOnLoggedErrors(Player& player) {
  const auto errors = player.log.Take(LogLevel::Error);
  if (errors.empty()) return;
  if (!player.tolerateErrors)
    throw ReplayError(fmt::format("the program logged: {}", fmt::join(errors, "; ")));
  for (const std::string& error : errors) fmt::print(stderr, "logged: {}\n", error);
}

}  // namespace

void RunScript(Player& player, const std::string& script, const std::string& name) {
  std::istringstream lines(script);
  RunScript(player, lines, name);
}

void RunScript(Player& player, std::istream& lines, const std::string& name) {
  // Catches what was logged while the program started, before any line could be blamed for it.
  FailOnLoggedErrors(player);
  int number = 0;
  // A line is read only after the one before has been played, so someone at standard input can
  // answer to what happened.
  for (std::string line; std::getline(lines, line);) {
    ++number;
    Words words(line);
    if (words.IsEmpty()) continue;
    try {
      Run(player, words);
      // Found only after the command has run, so its effect has already taken place.
      if (!words.IsEmpty()) throw ReplayError(fmt::format("\"{}\" is left over", words.Rest()));
      // Clears the flag as it reads it, so `hurry` holds for one line. Logged errors are looked
      // for in either case.
      if (!std::exchange(player.hurried, false)) player.Settle();
      FailOnLoggedErrors(player);
    } catch (const std::exception& error) {
      // The exchange above is skipped on a failure, and the player may be used again by the
      // caller.
      player.hurried = false;
      // Gives, for example, "demo.txt:12: tap Door: " and then the reason.
      throw ReplayError(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
    }
  }
}

}  // namespace brockwen
