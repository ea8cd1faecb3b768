#include "engine/scheduler.h"

#include <algorithm>

#include "engine/guarded.h"
#include "platform/input.h"

namespace brockwen {

using Kind = Wait::Kind;

// A started routine and those that it awaits.
struct RoutineTask {
  RoutineId id;
  const Component* owner;
  RoutineKind kind;
  Routine routine;
  std::vector<Routine::Coroutine> calls{};  // Innermost last.
  Wait wait{};
  FrameTime since{};
  bool ended = false;
};

namespace {

// Sums of seconds are not exact, and a timer that misses its moment would cost a whole frame.
constexpr double Tolerance = 1e-6;

double SecondsLeft(const RoutineTask& task, const FrameTime& now) {
  switch (task.wait.kind) {
    case Kind::GameTime:
      return now.gameClockRuns ? task.since.game + task.wait.seconds - now.game : Forever;
    case Kind::RealTime:
      return task.since.real + task.wait.seconds - now.real;
    case Kind::Frame:
      return now.gameClockRuns ? 0 : Forever;
    case Kind::Condition:
      return task.wait.condition() ? 0 : Forever;
    default:
      return 0;
  }
}

}  // namespace

Wait NextFrame() { return {Kind::Frame, 0, {}}; }
Wait GameSeconds(double seconds) { return {Kind::GameTime, seconds, {}}; }
Wait RealSeconds(double seconds) { return {Kind::RealTime, seconds, {}}; }
Wait EndOfFrame() { return {Kind::EndOfFrame, 0, {}}; }
Wait Until(std::function<bool()> condition) { return {Kind::Condition, 0, std::move(condition)}; }

void Wait::await_suspend(Routine::Coroutine waiter) { waiter.promise().task->wait = std::move(*this); }

void Routine::await_suspend(Coroutine caller) {
  coroutine.promise().task = caller.promise().task;
  caller.promise().task->calls.push_back(coroutine);
}

RoutineId Scheduler::Start(const Component& owner, Routine routine, RoutineKind kind) {
  const auto task = std::make_shared<RoutineTask>(RoutineId{++lastId}, &owner, kind, std::move(routine));
  task->routine.coroutine.promise().task = task.get();
  task->calls.push_back(task->routine.coroutine);
  tasks.push_back(task);
  Resume(*task);
  return task->id;
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& task : tasks) task->ended |= task->id == id;
  Sweep();
}

void Scheduler::StopAllOf(const Component& owner) {
  for (const auto& task : tasks) task->ended |= task->owner == &owner;
  Sweep();
}

// Whoever resumes a task holds it too, so one that ends itself keeps its frame until it next suspends.
void Scheduler::Sweep() {
  const auto ended = std::ranges::stable_partition(tasks, [](const auto& task) { return !task->ended; });
  // Freed only when the list is whole again, since a routine's locals may stop other routines.
  const std::vector freed(std::move_iterator(ended.begin()), std::move_iterator(ended.end()));
  tasks.erase(ended.begin(), ended.end());
}

void Scheduler::Resume(RoutineTask& task) {
  task.wait = {};
  while (!task.ended && task.wait.kind == Kind::Nothing) {
    const Routine::Coroutine innermost = task.calls.back();
    innermost.resume();
    if (!innermost.done()) continue;
    task.calls.pop_back();
    task.ended |= task.calls.empty();
    // Otherwise its caller is resumed next, and the exception goes on there.
    if (task.ended && innermost.promise().error) {
      RunGuarded([&] { std::rethrow_exception(innermost.promise().error); });
    }
  }
  task.since = time;
  if (task.ended) Sweep();
}

bool Scheduler::IsDue(const RoutineTask& task) const {
  const bool waiting = !task.ended && task.wait.kind != Kind::Nothing && task.wait.kind != Kind::EndOfFrame;
  return waiting && task.since.frame < time.frame && SecondsLeft(task, time) <= Tolerance;
}

void Scheduler::ResumeDue() {
  for (const auto& task : std::vector(tasks)) {
    if (IsDue(*task)) Resume(*task);
  }
}

bool Scheduler::ResumeAtEndOfFrame() {
  bool any = false;
  for (const auto& task : std::vector(tasks)) {
    if (task->ended || task->wait.kind != Kind::EndOfFrame) continue;
    Resume(*task);
    any = true;
  }
  return any;
}

double Scheduler::SecondsUntilDue() const {
  double seconds = Forever;
  for (const auto& task : tasks) seconds = std::min(seconds, SecondsLeft(*task, time));
  return std::max(seconds, 0.0);
}

bool Scheduler::HasActionUnderWay() const {
  return std::ranges::any_of(tasks, [this](const auto& task) {
    return task->kind == RoutineKind::Action && SecondsLeft(*task, time) != Forever;
  });
}

}  // namespace brockwen
