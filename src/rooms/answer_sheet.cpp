/*
 * Records the facts of a lock in chained calls, turning dial positions into numbers of taps.
 */
#include "rooms/answer_sheet.h"

namespace brockwen {

using LockAnswer = AnswerSheet::LockAnswer;

// Counts from the dial's index now, so a later turn outdates it.
LockAnswer& LockAnswer::Dial(const LogicBaseButton& dial, int right) {
  return Dial(dial, dial.CurrentIndex(), right, dial.GetMaxIndex());
}

LockAnswer& LockAnswer::Dial(const Button& button, int now, int right, int positions) {
  // The remainder can be negative: from 4 to 1 of 5 it is -3, and adding 5 makes 2 taps, 4 to 0 to
  // 1. positions must not be zero.
  turns.push_back({&button, ((right - now) % positions + positions) % positions});
  return *this;
}

LockAnswer& LockAnswer::Socket(const Button& button, LogicFlags flag, ItemTypes belongs) {
  sockets.push_back({&button, flag, belongs});
  return *this;
}

LockAnswer& LockAnswer::Press(const Button& button) {
  presses.push_back(&button);
  return *this;
}

LockAnswer& LockAnswer::Entered(int presses) {
  entered = presses;
  return *this;
}

LockAnswer& LockAnswer::Answer(const Button& button) {
  answer = &button;
  return *this;
}

LockAnswer& LockAnswer::Holding(ItemTypes item) {
  held = item;
  return *this;
}

}  // namespace brockwen
