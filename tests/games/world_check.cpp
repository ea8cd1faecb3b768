#include "games/world_check.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene_reader.h"
#include "engine/widgets/image.h"
#include "support/folders.h"

namespace brockwen {
namespace {

const nlohmann::json* FindWorld(const nlohmann::json& object) {
  if (!object.is_object()) return nullptr;
  for (const auto& component : object.value("components", nlohmann::json::array())) {
    if (component.at("type") == "World") return &component.at("settings");
  }
  for (const auto& child : object.value("children", nlohmann::json::array())) {
    if (const auto* found = FindWorld(child)) return found;
  }
  return nullptr;
}

std::string OwnerOf(const std::string& picture) { return picture.substr(0, picture.rfind('/')); }

}  // namespace

WorldCheck::WorldCheck(const pack::Compiled& compiled) {
  const nlohmann::json* world = FindWorld(compiled.scene.at("root"));
  worldStates = world && world->is_object() && world->contains("states") ? world->at("states")
                                                                         : nlohmann::json::object();
  std::map<std::string, pack::Names> ownedBy;
  for (const auto& [name, look] : compiled.pictures) {
    for (const std::string& state : look.states) {
      if (worldStates.contains(state)) ownedBy[OwnerOf(name)].insert(state);
    }
  }
  for (const auto& [name, look] : compiled.pictures) {
    const auto owned = ownedBy.find(OwnerOf(name));
    if (owned == ownedBy.end() || name.starts_with("patches/")) continue;
    Drawn& drawn = pictures[name] = {look, {}};
    drawn.look.under = nullptr;
    drawn.look.underName.clear();
    std::ranges::set_difference(owned->second, look.heldOff, std::inserter(drawn.owned, drawn.owned.end()));
  }
}

std::shared_ptr<const WorldCheck> WorldCheck::OfGame(const std::string& project) {
  static std::map<std::string, std::shared_ptr<const WorldCheck>> checks;
  auto& check = checks[project];
  if (!check) {
    const pack::Content content(SourceFolder() / "content", AllComponents());
    check =
        std::make_shared<const WorldCheck>(content.CompileGame(SourceFolder() / "content/games" / project));
  }
  return check;
}

void WorldCheck::Inspect(Player& player, SceneObject& view) const {
  if (pictures.empty()) return;
  if (conditions.empty()) {
    const std::shared_ptr<const nlohmann::json> scene(std::shared_ptr<void>(),
                                                      &player.Program().CompiledScene());
    SceneReader reader(scene, AllComponents(), {});
    for (const auto& [state, test] : worldStates.items()) {
      ReadValue(Setting(test, "world/" + state, view, reader), conditions[state]);
    }
  }
  view.ForEach([&](SceneObject& object) {
    const Image* image = object.IsActive() ? object.Find<Image>() : nullptr;
    if (!image) return;
    const std::string& name = image->picture.Name();
    const auto drawn = pictures.find(name);
    if (drawn == pictures.end() || Agrees(drawn->second, name)) return;
    std::vector<std::string> differing;
    for (const std::string& state : drawn->second.owned) {
      if (drawn->second.look.states.contains(state) != static_cast<bool>(conditions.at(state)))
        differing.push_back(fmt::format("{} is {}", state, conditions.at(state) ? "on" : "off"));
    }
    throw ReplayError(
        fmt::format("{} shows {}, but in the world {}", object.Path(), name, fmt::join(differing, ", ")));
  });
}

// Whether the picture looks the same with its own states set as the world has them.
bool WorldCheck::Agrees(const Drawn& drawn, const std::string& name) const {
  pack::Look truth = drawn.look;
  std::string key = name;
  for (const std::string& state : drawn.owned) {
    const bool on = conditions.at(state);
    key += on ? " +" : " -";
    if (on) {
      truth.states.insert(state);
    } else {
      truth.states.erase(state);
    }
  }
  const auto [known, added] = agreements.emplace(key, false);
  if (added) known->second = truth.Key() == drawn.look.Key();
  return known->second;
}

}  // namespace brockwen
