#pragma once

#include "engine/pointer.h"

namespace brockwen {

// Acts once when a finger rests on its object. The release that follows is no tap.
class LongPressButton final : public PointerTarget {
 public:
  void Read(Settings& settings) override;

  void ResetPressState() { isPointerDown = longPressTriggered = false; }

 private:
  void OnCreate() override { ListenToFrames(); }
  void OnFrame() override;
  void OnDeactivate() override { ResetPressState(); }
  void OnPointerDown() override;
  void OnPointerUp() override { ResetPressState(); }
  void OnPointerExit() override { ResetPressState(); }

  float durationThreshold = 0.5f;  // Seconds of real time.
  Action onLongPress;

  bool isPointerDown = false;
  bool longPressTriggered = false;
  double pressStartedTime = 0;
};

}  // namespace brockwen
