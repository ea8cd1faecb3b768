// The main loop. The life of scenes and objects is in engine_scenes.cpp.

#include "engine/engine.h"

#include <cassert>

#include "engine/canvas.h"
#include "engine/guarded.h"

namespace brockwen {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

Engine* current = nullptr;

}  // namespace

// The scene is added before the lasting objects, so the latter are drawn in front and hit first.
// These three objects never pass through BringToLife, so they are marked as created here.
Engine::Engine(Platform& platform, const ComponentTable& table) : platform(platform), table(table) {
  assert(!current);
  current = this;
  time.real = platform.device.Seconds();
  root.transform.origin = DesignArea.Centre();
  scene = &root.Add(std::make_unique<SceneObject>(""));
  lasting = &root.Add(std::make_unique<SceneObject>(""));
  root.ForEach([](SceneObject& object) { object.created = true; });
}

// The engine stays current until the end, because deactivating a component stops its routines
// through Current. The flush comes after the OnDestroy calls, so that what they save is written
// too.
Engine::~Engine() {
  DestroyNow(*scene);
  DestroyNow(*lasting);
  platform.saves.Flush();
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current);
  return *current;
}

void Engine::Run() {
  while (!quitting) RunFrame();
}

void Engine::RunFrame(double longestWait) {
  const std::vector<InputEvent> events = platform.input.Wait(std::min(longestWait, SecondsUntilNextFrame()));
  const double now = platform.device.Seconds();
  // Game time stands still in the background while real time goes on, so the pause is never added
  // to it later.
  if (time.gameClockRuns) time.game += now - time.real;
  time.real = now;
  ++time.frame;
  // Cleared before any step runs, so that a request made during this frame brings about the next
  // one.
  frameRequested = false;

  UpdateFade();
  RunStarts();
  std::vector<std::function<void()>> calls;
  {
    const std::scoped_lock lock(postedMutex);
    // Taken out under the lock but run without it: a call may then post again without a deadlock,
    // and its new call waits for a later frame.
    calls.swap(posted);
  }
  for (const auto& call : calls) RunGuarded(call);
  for (const InputEvent& event : events) {
    RunGuarded([&] { Handle(event); });
    // What one event activates has its OnStart before the next event is handled.
    RunStarts();
  }
  scheduler.ResumeDue();
  RunFrameListeners();
  RunStarts();
  DestroyDoomed();

  if (time.gameClockRuns) RunGuarded([this] { Draw(); });
  if (scheduler.ResumeAtEndOfFrame()) RequestFrame();
  // Last, so that the player does not wait for the disk to see what the tap did.
  platform.saves.Flush();
}

double Engine::SecondsUntilNextFrame() const {
  double due = scheduler.SecondsUntilDue();
  if (const std::scoped_lock lock(postedMutex); !posted.empty()) due = 0;
  if ((frameRequested || fade) && time.gameClockRuns) due = 0;
  if (due == 0 && time.frame > 0) due = FrameSeconds;
  return std::max(0.0, time.real + due - platform.device.Seconds());
}

bool Engine::IsSettled() const {
  const std::scoped_lock lock(postedMutex);
  const bool wantsFrames = (frameRequested || fade) && time.gameClockRuns;
  return !wantsFrames && posted.empty() && !scheduler.HasActionUnderWay();
}

void Engine::Post(std::function<void()> call) {
  {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(call));
  }
  // The main thread may be asleep in Wait without a limit, so it has to be woken to see the call.
  platform.input.Wake();
}

void Engine::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Quit:
      quitting = true;
      break;
    case InputEvent::Kind::Redraw:
      redraw = true;
      break;
    case InputEvent::Kind::Back:
      pointer.TapBack();
      break;
    case InputEvent::Kind::Background:
    case InputEvent::Kind::Foreground:
      // A repeated event of the same kind changes nothing, so listeners hear only real changes.
      if (const bool inFront = event.kind == InputEvent::Kind::Foreground; inFront != time.gameClockRuns) {
        time.gameClockRuns = inFront;
        redraw = true;
        pointer.CancelPress();
        BackgroundChanged.Raise(!inFront);
      }
      break;
    default:
      pointer.Handle(event);
  }
}

void Engine::RunStarts() {
  // An OnStart may activate further components, which land in the emptied list and are taken in
  // the next round.
  while (!unstarted.empty()) {
    for (const auto& each : std::exchange(unstarted, {})) {
      const auto component = each.lock();
      // The order of the tests matters: a component that is not running is dropped without being
      // marked as started, and SetRunning queues it again later.
      if (!component || !component->running || std::exchange(component->started, true)) continue;
      RunGuarded([&] { component->OnStart(); });
    }
  }
}

void Engine::RunFrameListeners() {
  RunStarts();
  std::erase_if(frameListeners, [](const auto& each) { return each.expired(); });
  // A copy is walked, since an OnFrame may add listeners to the original.
  for (const auto& each : std::vector(frameListeners)) {
    const auto component = each.lock();
    if (component && component->running && component->started) RunGuarded([&] { component->OnFrame(); });
  }
}

void Engine::Draw() {
  Frame frame;
  frame.reserve(shown.size());
  Canvas::Compose(root, frame);
  if (fade) {
    // The veil thickens until the scene is loaded and then thins. At speed 2, a quarter of a
    // second into either half, progress is 0.5 and the veil has half its alpha.
    const auto progress = static_cast<float>(std::min(FadeProgress(), 1.0));
    const Color veil = fade->color * Color{1, 1, 1, fade->loaded ? 1 - progress : progress};
    frame.push_back({Shape::Solid{}, {DesignArea.Centre()}, DesignSize, veil});
  }
  // The exchange stands first so that the redraw flag is cleared on either path.
  if (!std::exchange(redraw, false) && frame == shown) return;
  shown = std::move(frame);
  platform.screen.Present(shown);
}

Picture Engine::FindPicture(const std::string& name) {
  // The application's own picture wins over one of the same name in the mounted package.
  Picture picture = platform.common->FindPicture(name);
  if (const auto package = mounted.lock(); package && !picture) picture = package->FindPicture(name);
  if (!picture) LogError("There is no picture \"{}\".", name);
  return picture;
}

}  // namespace brockwen
