#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace brockwen {

struct RoutineTask;

// A sequence in time, started with Component::StartRoutine or awaited by another routine. It runs at once up
// to its first wait. What it takes by reference must outlive it, as the fields of its component do.
class [[nodiscard]] Routine final {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineTask* task = nullptr;
    std::exception_ptr error;
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Coroutine caller);
  void await_resume() const {
    if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
  }

 private:
  friend class Scheduler;

  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Nothing, Frame, GameTime, RealTime, EndOfFrame, Condition };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Coroutine waiter);
  void await_resume() const {}

  Kind kind = Kind::Nothing;
  double seconds = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
// Game time stands still while the program is in the background.
Wait GameSeconds(double seconds);
Wait RealSeconds(double seconds);
// After the frame has been drawn.
Wait EndOfFrame();
// Asked on every frame, but keeps none coming: what makes it true must wake the program, as a finished
// request, a tap or a timer does.
Wait Until(std::function<bool()> condition);

// Names a started routine; the default names none.
enum class RoutineId : long {};

// An ambient routine (an endless loop, a retry timer) is nothing that a player waits for.
enum class RoutineKind { Action, Ambient };

}  // namespace brockwen
