/*
 * Compares the pictures in a view with the conditions of the scene's world. The constructor works
 * out which world states tell each owner's pictures apart, and records what each such picture
 * claims about them. Inspect reads the conditions, walks the view, and throws for a picture that
 * disagrees when a sibling would agree. What a check keeps is copied out of the compiled game, so
 * it outlives that game and OfGame can share one check among players.
 */
#include "games/world_check.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene_reader.h"
#include "engine/widgets/image.h"
#include "support/folders.h"

namespace brockwen {
namespace {

// Searches depth first, an object's own components before its children, so the first World met
// wins. The result points into the given JSON, which must outlive it; null means that there is
// none.
const nlohmann::json* FindWorld(const nlohmann::json& object) {
  if (!object.is_object()) return nullptr;
  if (const auto components = object.find("components"); components != object.end()) {
    for (const auto& component : *components) {
      if (component.at("type") == "World") return &component.at("settings");
    }
  }
  if (const auto children = object.find("children"); children != object.end()) {
    for (const auto& child : *children) {
      if (const auto* found = FindWorld(child)) return found;
    }
  }
  return nullptr;
}

// "door/open" belongs to "door"; a name without a slash is its own owner.
std::string OwnerOf(const std::string& picture) { return picture.substr(0, picture.rfind('/')); }

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// Measuring the texts of a game's drawings fills the font library's caches, which it keeps to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

WorldCheck::WorldCheck(const pack::Compiled& compiled) {
  const nlohmann::json* world = FindWorld(compiled.scene.at("root"));
  worldStates = world && world->is_object() && world->contains("states") ? world->at("states")
                                                                         : nlohmann::json::object();
  // The states that some of an object's pictures have and others not.
  std::map<std::string, pack::Names> some;
  // The states that all of an owner's pictures share. With pictures of {open, lit} and {lit},
  // `some` gathers {open, lit} and this keeps {lit}, so {open} is left once the one is taken from
  // the other.
  std::map<std::string, pack::Names> all;
  for (const auto& [name, look] : compiled.pictures) {
    if (name.starts_with("patches/")) continue;
    const std::string owner = OwnerOf(name);
    pack::Names states;
    std::ranges::copy_if(look.states, std::inserter(states, states.end()),
                         [&](const std::string& state) { return worldStates.contains(state); });
    some[owner].insert(states.begin(), states.end());
    // The first picture's states start the intersection, and later pictures can only shrink it.
    const auto [common, first] = all.emplace(owner, states);
    if (!first)
      std::erase_if(common->second, [&](const std::string& state) { return !states.contains(state); });
    picturesOf[owner].push_back(name);
  }
  for (auto& [owner, states] : some)
    std::erase_if(states, [&](const auto& state) { return all[owner].contains(state); });

  for (const auto& [name, look] : compiled.pictures) {
    const auto told = some.find(OwnerOf(name));
    if (name.starts_with("patches/") || told == some.end() || told->second.empty()) continue;
    pack::Look alone = look;
    // What lies under a picture is kept out of its key, so two that differ only there count as
    // looking the same.
    alone.under = nullptr;
    alone.underName.clear();
    const std::string frame = fmt::format("{} {} {} {} {}", look.drawing->Digest(), look.area.x, look.area.y,
                                          look.area.width, look.element);
    Drawn& drawn = pictures[name] = {told->first, {}, {}, alone.Key(), frame};
    std::ranges::set_intersection(told->second, look.states, std::inserter(drawn.on, drawn.on.end()));
    std::ranges::set_difference(told->second, look.heldOff, std::inserter(drawn.asked, drawn.asked.end()));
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
  // Without world states no pictures are told apart, so past this point there is at least one
  // state, and the conditions are read only once.
  if (pictures.empty()) return;
  if (conditions.empty()) {
    // The empty owner makes a pointer that never deletes the scene, which stays the player's.
    const std::shared_ptr<const nlohmann::json> scene(std::shared_ptr<void>(),
                                                      &player.Program().CompiledScene());
    SceneReader reader(scene, AllComponents(), {});
    for (const auto& [state, test] : worldStates.items()) {
      ReadValue(Setting(test, "world/" + state, view, reader), conditions[state]);
    }
  }
  view.ForEach([&](SceneObject& object) {
    const Image* image = object.IsActive() ? object.Find<Image>() : nullptr;
    const auto shown = image ? pictures.find(image->picture.Name()) : pictures.end();
    if (shown == pictures.end() || Agrees(shown->second)) return;
    // When no sibling passes these tests, the mismatch goes unreported.
    for (const std::string& other : picturesOf.at(shown->second.owner)) {
      const auto better = pictures.find(other);
      if (better == pictures.end() || better->second.frame != shown->second.frame ||
          better->second.look == shown->second.look || !Agrees(better->second))
        continue;
      std::vector<std::string> states;
      for (const std::string& state : shown->second.asked)
        states.push_back(fmt::format("{} is {}", state, conditions.at(state) ? "on" : "off"));
      throw ReplayError(fmt::format("{} shows {}, but in the world {}, as {} shows", object.Path(),
                                    shown->first, fmt::join(states, ", "), other));
    }
  });
}

bool WorldCheck::Agrees(const Drawn& drawn) const {
  // With `on` {open} and `asked` {open, lit}, open must hold and lit must not. An empty `asked`
  // agrees with any world.
  return std::ranges::all_of(drawn.asked, [&](const std::string& state) {
    return drawn.on.contains(state) == static_cast<bool>(conditions.at(state));
  });
}

}  // namespace brockwen
