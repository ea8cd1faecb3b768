#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/component_table.h"
#include "engine/event.h"
#include "engine/pointer.h"
#include "engine/scheduler.h"
#include "platform/platform.h"

namespace brockwen {

class SceneReader;

// Owns the scene and the main loop. There is one at a time, and all but Post is for the main thread.
class Engine final {
 public:
  Engine(Platform& platform, const ComponentTable& table);
  ~Engine();

  static Engine& Current();

  // Until the program is told to quit.
  void Run();
  // Sleeps until there is something to do, but no longer than this, and then runs one frame.
  void RunFrame(double longestWait = Forever);
  // Whether nothing that a player would wait for is under way.
  bool IsSettled() const;
  void RequestFrame() { frameRequested = true; }
  const FrameTime& Time() const { return time; }
  // Runs the call on the main thread in a later frame. Any thread may post.
  void Post(std::function<void()> call);

  // Between frames only. A scene that cannot be read throws, and the old one stays.
  void LoadScene(int index);
  void OpenScene(std::shared_ptr<const nlohmann::json> compiled);
  // Out and in, each in 1 / speed seconds. Ignored while a fade runs.
  void FadeToScene(int index, Color color, float speed);
  bool IsFading() const { return fade.has_value(); }
  int SceneIndex() const { return sceneIndex; }
  const nlohmann::json& CompiledScene() const { return *compiledScene; }

  // Holds the scene, and in front of it the objects that outlast scenes.
  SceneObject& Root() { return root; }
  // Among the active objects; null when there is none.
  SceneObject* FindByTag(std::string_view tag);
  SceneObject* FindByName(std::string_view name);
  // A new object of the scene, named after its one component. `made` sees it before its first step runs.
  void CreateObject(std::unique_ptr<Component> component, const std::function<void(Component&)>& made);
  // A copy of an object as the scene describes it.
  SceneObject& Instantiate(const SceneObject& original, SceneObject& parent);
  // For a top-level object, in its OnCreate. What it refers to in its scene does not last with it.
  void KeepAcrossScenes(SceneObject& object);
  // Takes effect at the end of the frame.
  void Destroy(SceneObject& object);

  // Pictures are looked for among the application's own, then in this package for as long as it lives.
  void Mount(std::weak_ptr<Package> package) { mounted = std::move(package); }
  // Logs an error and gives no picture when there is none of that name.
  Picture FindPicture(const std::string& name);

  Platform& platform;
  Pointer pointer{root};
  // Raised with true on going to the background, and with false on coming back.
  Event<bool> BackgroundChanged;

 private:
  friend class Component;

  struct Fade {
    int targetIndex;
    Color color;
    float speed;
    double began;
    bool loaded = false;
  };

  double SecondsUntilNextFrame() const;
  void Handle(const InputEvent& event);
  void UpdateFade();
  double FadeProgress() const { return (time.real - fade->began) * fade->speed; }
  SceneReader Reader(std::shared_ptr<const nlohmann::json> compiled);
  void BringToLife(SceneObject& top);
  void RunStarts();
  void RunFrameListeners();
  void DestroyNow(SceneObject& top);
  void DestroyDoomed();
  void Draw();

  const ComponentTable& table;
  FrameTime time;
  Scheduler scheduler{time};
  SceneObject root{""};
  SceneObject* scene = nullptr;
  SceneObject* lasting = nullptr;
  std::shared_ptr<const nlohmann::json> compiledScene;
  int sceneIndex = 0;
  std::optional<Fade> fade;
  std::weak_ptr<Package> mounted;

  std::vector<std::weak_ptr<Component>> unstarted;
  std::vector<std::weak_ptr<Component>> frameListeners;
  std::vector<SceneObject*> doomed;
  mutable std::mutex postedMutex;
  std::vector<std::function<void()>> posted;

  Frame shown;
  bool redraw = true;
  bool frameRequested = true;
  bool quitting = false;
};

}  // namespace brockwen
