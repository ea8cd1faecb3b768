#pragma once

#include <memory>
#include <vector>

#include "engine/routine.h"

namespace brockwen {

class Component;

// The clocks as they stood when the frame began, in seconds.
struct FrameTime {
  long frame = 0;
  double real = 0;
  double game = 0;
  bool gameClockRuns = true;
};

// Runs the routines.
class Scheduler final {
 public:
  explicit Scheduler(const FrameTime& time) : time(time) {}

  RoutineId Start(const Component& owner, Routine routine, RoutineKind kind);
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);

  void ResumeDue();
  // Whether any routine was waiting for it.
  bool ResumeAtEndOfFrame();

  // From the beginning of the last frame until a routine is due; 0 for the next frame, or Forever.
  double SecondsUntilDue() const;
  // Whether an action is waiting for time to pass.
  bool HasActionUnderWay() const;

 private:
  bool IsDue(const RoutineTask& task) const;
  void Resume(RoutineTask& task);
  void Sweep();

  const FrameTime& time;
  std::vector<std::shared_ptr<RoutineTask>> tasks;
  long lastId = 0;
};

}  // namespace brockwen
