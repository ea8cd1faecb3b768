/*
 * Runs a real engine on a headless device, with a scene given as YAML in the test. Opening a
 * scene, sending input and waiting all run frames, so their effects can be checked as soon as they
 * return.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "pack/scene_compiler.h"
#include "platform/headless/headless.h"
#include "platform/log.h"

namespace brockwen {

// The bare engine on a scene written in the test.
class Stage : public testing::Test {
 protected:
  // Notes every step and tap of its own under its object's name.
  class Spy final : public Button {
   public:
    void OnClicked() override { Note("tap"); }

   private:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnActivate() override { Note("on"); }
    void OnDeactivate() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& step) { notes.push_back(Object().name + "." + step); }
  };

  Stage() {
    AddEngineComponents(table);
    table.Add<Spy>();
  }

  // The top-level objects of the text become children of a root. The frame at the end lets them
  // start before the test goes on.
  void Open(const std::string& yaml) {
    UnsyncedDisk().Replace(folder.Path() / "scene.yaml", yaml);
    pack::Node root;
    root.Set("children", pack::Node::Load(folder.Path() / "scene.yaml"));
    pack::ArtFolder art(folder.Path(), {});
    pack::Pictures pictures;
    engine.OpenScene(std::make_shared<nlohmann::json>(nlohmann::json{
        {"names", nlohmann::json::object()}, {"root", pack::SceneCompiler(art, pictures).Compile(root)}}));
    engine.RunFrame();
  }

  // Looks through the whole tree, inactive objects included. The name must exist, and if several
  // share it the last one visited is returned.
  SceneObject& Find(const std::string& name) {
    SceneObject* found = nullptr;
    engine.Root().ForEach([&](SceneObject& each) { found = each.name == name ? &each : found; });
    return *found;
  }

  void Send(InputEvent::Kind kind, Vec2 point = {}) {
    headless.device.Send({kind, point});
    engine.RunFrame();
  }

  // A frame may take less than the time offered, hence the loop. The small margin keeps rounding
  // from costing an extra frame.
  void Wait(double seconds) {
    const double end = headless.device.Seconds() + seconds;
    while (headless.device.Seconds() < end - 1e-9) engine.RunFrame(end - headless.device.Seconds());
  }

  // The notes since they were last asked for.
  static std::string Notes() { return fmt::to_string(fmt::join(std::exchange(notes, {}), " ")); }

  static inline std::vector<std::string> notes;
  LogRecorder log;
  TemporaryFolder folder;
  ComponentTable table;
  Headless headless{{ProgramFolder(), folder.Path(), folder.Path()}};
  // Built from the platform and table above, so it must stay below them to be destroyed first.
  Engine engine{headless.platform, table};

 private:
  // Runs after the constructors, so it also clears the notes of a scene opened by a derived
  // fixture.
  void SetUp() override { notes.clear(); }
};

}  // namespace brockwen
