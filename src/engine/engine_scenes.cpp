// How scenes and their objects come and go.

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/scene_reader.h"

namespace brockwen {
namespace {

// A list made beforehand lets callers run component code that moves objects to another parent
// during the walk.
std::vector<SceneObject*> Flatten(SceneObject& top) {
  std::vector<SceneObject*> objects;
  top.ForEach([&](SceneObject& object) { objects.push_back(&object); });
  return objects;
}

// The search starts at the root, so objects that outlast scenes are found too. With several
// matches the first active one in tree order wins.
SceneObject* FindActive(SceneObject& top, std::string SceneObject::*field, std::string_view value) {
  for (SceneObject* object : Flatten(top)) {
    if (object->*field == value && object->IsActive()) return object;
  }
  return nullptr;
}

}  // namespace

void Engine::LoadScene(int index) {
  const auto text = ReadFile(platform.folders.Scene(index));
  if (!text) throw SceneError(fmt::format("There is no scene {}.", index));
  OpenScene(std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text)));
  // Set last, so the index still names the old scene if reading or opening throws.
  sceneIndex = index;
}

void Engine::OpenScene(std::shared_ptr<const nlohmann::json> compiled) {
  // Read in full before anything of the old scene is touched, so an exception here leaves the old
  // one intact.
  std::unique_ptr<SceneObject> fresh = Reader(compiled).ReadScene();
  // Pressed targets hear of the cancelled press while they still exist.
  pointer.CancelPress();
  DestroyNow(*scene);
  compiledScene = std::move(compiled);
  scene = &root.Add(std::move(fresh));
  root.Add(lasting->Detach());  // To the front again.
  BringToLife(*scene);
  platform.screen.ReleaseUnusedPictures();
  RequestFrame();
}

void Engine::FadeToScene(int index, Color color, float speed) {
  if (!fade) fade = Fade{index, color, speed, time.real};
}

// Runs once for each half. At speed 2 the veil closes for half a second, the scene is loaded, and
// the clock restarts for the half second of opening. A load that throws is logged, and the veil
// still opens.
void Engine::UpdateFade() {
  if (!fade || FadeProgress() < 1) return;
  if (fade->loaded) return fade.reset();
  RunGuarded([this] { LoadScene(fade->targetIndex); });
  fade->loaded = true;
  fade->began = time.real;
}

SceneReader Engine::Reader(std::shared_ptr<const nlohmann::json> compiled) {
  return {std::move(compiled), table, [this](const std::string& name) { return FindPicture(name); }};
}

SceneObject* Engine::FindByTag(std::string_view tag) { return FindActive(root, &SceneObject::tag, tag); }

SceneObject* Engine::FindByName(std::string_view name) { return FindActive(root, &SceneObject::name, name); }

void Engine::CreateObject(std::unique_ptr<Component> component, const std::function<void(Component&)>& made) {
  const Component& typed = *component;
  // typeid on a reference to the base gives the actual class, so a Label makes an object named
  // "Label".
  SceneObject& object = scene->Add(std::make_unique<SceneObject>(NameOf(typeid(typed))));
  made(object.Add(std::move(component)));
  BringToLife(object);
}

SceneObject& Engine::Instantiate(const SceneObject& original, SceneObject& parent) {
  SceneObject& copy = Reader(compiledScene).ReadCopy(original, parent);
  BringToLife(copy);
  return copy;
}

// Every OnCreate runs before any of the objects is activated, so a component can count on its
// neighbours having been created when its OnActivate comes.
void Engine::BringToLife(SceneObject& top) {
  // Listed first, since a creation step may move its object out of the scene.
  const std::vector<SceneObject*> objects = Flatten(top);
  for (SceneObject* object : objects) {
    for (const auto& component : object->components) RunGuarded([&] { component->OnCreate(); });
  }
  // What was destroyed in its creation step never becomes active.
  for (SceneObject* object : objects) object->created = !object->doomed;
  // A creation step may have moved objects out of top to the lasting ones, where updating top
  // would miss them. If top itself is there, the next line is enough.
  if (top.parent != lasting) lasting->UpdateComponents();
  top.UpdateComponents();
}

void Engine::KeepAcrossScenes(SceneObject& object) {
  if (object.parent != lasting) lasting->Add(object.Detach());
}

void Engine::Destroy(SceneObject& object) {
  // The flag keeps an object from being listed twice, which would leave a dangling pointer once it
  // is destroyed.
  if (!std::exchange(object.doomed, true)) doomed.push_back(&object);
  RequestFrame();
}

// DestroyNow takes the object off the list, which is what ends the loop. An OnDestroy may add
// more, and they go in the same frame.
void Engine::DestroyDoomed() {
  while (!doomed.empty()) DestroyNow(*doomed.front());
}

// Deactivation comes first, so routines have ended and OnDeactivate has run before OnDestroy.
// Doomed descendants leave the list while their parents can still be followed, because dropping
// the result of Detach deletes the whole subtree.
void Engine::DestroyNow(SceneObject& top) {
  top.SetActive(false);
  for (SceneObject* object : Flatten(top)) {
    for (const auto& component : object->components) RunGuarded([&] { component->OnDestroy(); });
  }
  std::erase_if(doomed, [&](const SceneObject* object) { return object->IsWithin(top); });
  top.Detach();
}

}  // namespace brockwen
