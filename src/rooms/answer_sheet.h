#pragma once

#include <vector>

#include "core/logic_buttons.h"

namespace brockwen {

// What a view tells the game checks about its locks whose answers lie in its code, so that they can solve
// them on purpose. Fill it from the very constants that the code checks against, never from a copy.
//
//   AnswerSheet::LockAnswer& hats = sheet.Lock();
//   for (const int hat : HatOrder) hats.Press(*hatButtons[hat]);
//   hats.Entered(rightTaps);
class AnswerSheet final {
 public:
  // One lock. Each call adds to it, and returns it for the next.
  class LockAnswer final {
   public:
    struct Turn {
      const Button* button;
      int taps;
    };
    struct Place {
      const Button* button;
      LogicFlags flag;  // Holds the number of the item that lies there, as in rooms/socket.h.
      ItemTypes belongs;
    };

    // A dial, and the position that opens the lock.
    LockAnswer& Dial(const LogicBaseButton& dial, int right);
    // A button that steps something on through `positions` places, one a tap, from `now` to `right`.
    LockAnswer& Dial(const Button& button, int now, int right, int positions);
    // A place for an item: a tap with the item selected lays it there, and a tap with nothing selected gives
    // back what lies there.
    LockAnswer& Socket(const Button& button, LogicFlags flag, ItemTypes belongs);
    // The next button of the order in which they are to be pressed.
    LockAnswer& Press(const Button& button);
    // For a lock that checks itself: how many presses it holds now. The rest of the order finishes them.
    LockAnswer& Entered(int presses);
    // The button that checks the dials or the order. Without one, the lock checks itself.
    LockAnswer& Answer(const Button& button);
    // The item that must be selected while the dials turn or the buttons are pressed.
    LockAnswer& Holding(ItemTypes item);

    const std::vector<Turn>& Turns() const { return turns; }
    const std::vector<Place>& Sockets() const { return sockets; }
    const std::vector<const Button*>& Presses() const { return presses; }
    int EnteredPresses() const { return entered; }
    const Button* AnswerButton() const { return answer; }
    ItemTypes Held() const { return held; }

   private:
    std::vector<Turn> turns;
    std::vector<Place> sockets;
    std::vector<const Button*> presses;
    int entered = 0;
    const Button* answer = nullptr;
    ItemTypes held = ItemTypes::None;
  };

  // Begins the next lock of the view.
  LockAnswer& Lock() { return locks.emplace_back(); }
  const std::vector<LockAnswer>& Locks() const { return locks; }

 private:
  std::vector<LockAnswer> locks;
};

// A component that holds a lock whose answer is in its code. Every BaseRoom is one; a component of a game
// that is no room, such as its ItemDialog, may be one too.
class TellsAnswers {
 public:
  // Tells the locks that the view offers now, unsolved. The default has none.
  virtual void TellAnswers(AnswerSheet& sheet) const = 0;

 protected:
  ~TellsAnswers() = default;
};

}  // namespace brockwen
