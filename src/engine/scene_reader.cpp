/*
 * Builds a tree of objects from the JSON of a compiled scene. Make first creates the objects with
 * their components, and ReadSettings then lets the components read their settings, so that a
 * setting can name an object made after its own. Rules put off with Defer run last. Each stage
 * gathers its mistakes and throws them together. The Find and Check methods are called back from
 * the settings being read, and a plain name is looked for from the setting's owner outwards.
 */
#include "engine/scene_reader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace brockwen {
namespace {

using nlohmann::json;

Vec2 ToVec2(const json& pair) { return {pair.at(0), pair.at(1)}; }

bool IsView(const SceneObject& object) {
  return object.Definition() && object.Definition()->contains("view");
}

// The shallowest objects of that name below `top`, leaving out the inside of views and the branch `searched`.
std::vector<SceneObject*> FindBelow(const SceneObject& top, std::string_view name,
                                    const SceneObject* searched) {
  std::vector<SceneObject*> found;
  // Goes down level by level and stops at the first with a match. Several matches on one level are
  // all returned, so that the caller can call the name ambiguous.
  for (std::vector level{&top}; !level.empty() && found.empty();) {
    std::vector<const SceneObject*> deeper;
    for (const SceneObject* object : level) {
      for (const auto& child : object->Children()) {
        if (child->name == name) found.push_back(child.get());
        // A view or the searched branch can itself be found by name, but is not entered.
        if (child.get() != searched && !child->Children().empty() && !IsView(*child)) {
          deeper.push_back(child.get());
        }
      }
    }
    level = std::move(deeper);
  }
  return found;
}

std::string NamesNear(const SceneObject& object) {
  std::vector<std::string> names;
  for (const auto& child : object.Children()) names.push_back(child->name);
  if (const SceneObject* parent = object.Parent(); parent && !IsView(object)) {
    for (const auto& sibling : parent->Children()) names.push_back(sibling->name);
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

Operations OperationsOf(const SceneObject& object) {
  Operations all;
  for (const auto& component : object.Components()) {
    Operations offered;
    component->Offer(offered);
    for (auto& [name, operation] : offered) all[name] = component->WhileAlive(std::move(operation));
  }
  return all;
}

}  // namespace

SceneReader::SceneReader(std::shared_ptr<const json> scene, const ComponentTable& table,
                         PictureFinder pictures, const Catalogue* catalogue)
    : scene(std::move(scene)), table(table), pictures(std::move(pictures)), catalogue(catalogue) {}

std::unique_ptr<SceneObject> SceneReader::ReadScene() {
  std::unique_ptr<SceneObject> root = Make(scene->at("root"));
  ReadSettings();
  return root;
}

SceneObject& SceneReader::ReadCopy(const SceneObject& original, SceneObject& parent) {
  // Added to its parent before the settings are read, so that names in them can be found outside
  // the copy too.
  SceneObject& copy = parent.Add(Make(*original.definition));
  ReadSettings();
  return copy;
}

std::unique_ptr<SceneObject> SceneReader::Make(const json& definition) {
  auto object = std::make_unique<SceneObject>(definition.at("name"));
  // Points at this object's part while sharing ownership of the whole scene, which therefore lives
  // as long as the object.
  object->definition = {scene, &definition};
  object->tag = definition.value("tag", "");
  object->transform.origin = ToVec2(definition.at("at"));
  object->size = ToVec2(definition.at("size"));
  object->activeSelf = definition.value("active", true);
  for (const json& component : definition.at("components")) {
    const std::string type = component.at("type");
    if (const auto factory = table.Factories().find(type); factory != table.Factories().end()) {
      unread.emplace_back(&object->Add(factory->second()), &component);
    } else {
      // Noted rather than thrown, so that one run reports the unknown types of the whole tree.
      mistakes.push_back(
          fmt::format("{}: {}: no component type \"{}\"; types are listed in src/app/components.cpp",
                      component.value(PlacesKey, "scene"), object->name, type));
    }
  }
  for (const json& child : definition.at("children")) object->Add(Make(child));
  return object;
}

void SceneReader::ReadSettings() {
  // Each stage relies on the one before it, and would only repeat its mistakes in other words.
  ThrowMistakes();
  for (const auto& [component, definition] : unread) {
    // The first mistake ends the reading of this component only; the others still get their turn.
    Collect([&] {
      Settings settings(
          {definition->at("settings"), definition->value(PlacesKey, "scene"), component->Object(), *this});
      component->Read(settings);
      // Must follow Read, which records the keys that the component asks for.
      settings.RejectUnknownKeys();
    });
  }
  ThrowMistakes();
  // All fields are filled by now, so a check may compare them. It must not defer another, which
  // would grow the vector under this loop.
  for (const auto& check : checks) Collect(check);
  ThrowMistakes();
}

void SceneReader::Collect(const std::function<void()>& step) {
  try {
    step();
  } catch (const SceneError& error) {
    mistakes.push_back(error.what());
  }
}

void SceneReader::ThrowMistakes() const {
  if (!mistakes.empty()) throw SceneError(fmt::format("{}", fmt::join(mistakes, "\n")));
}

const json& SceneReader::Names() const { return scene->at("names"); }

SceneObject& SceneReader::FindObject(const Setting& setting, std::string_view path) const {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = path.substr(slash + 1);
  // For "Menu/List/Play", Menu is sought from the owner outwards, List below Menu, and Play below
  // List.
  const SceneObject& start =
      slash == path.npos ? setting.Owner() : FindObject(setting, path.substr(0, slash));

  std::vector<SceneObject*> found = FindBelow(start, name, nullptr);
  if (slash == path.npos) {
    // Only the first name of a path climbs. Each turn searches one parent higher and skips the
    // branch already done, so the nearest match wins.
    for (const SceneObject* searched = &start; found.empty() && searched->parent;
         searched = searched->parent) {
      found = FindBelow(*searched->parent, name, searched);
    }
  }
  if (found.empty()) setting.Fail(fmt::format("no object \"{}\"; near it are {}", name, NamesNear(start)));
  if (found.size() > 1) {
    setting.Fail(
        fmt::format("\"{}\" could be {} or {}; give a path", name, found[0]->Path(), found[1]->Path()));
  }
  return *found.front();
}

std::function<void()> SceneReader::FindOperation(const Setting& setting) const {
  const std::string& text = setting.Text();
  const std::size_t dot = text.rfind('.');
  // "Door.Open" gives the operation Open of the object Door; a plain "Open" is sought on the owner
  // and then on the objects above it.
  const std::string name = text.substr(dot + 1);
  SceneObject* const target = dot == text.npos ? &setting.Owner() : &FindObject(setting, text.substr(0, dot));
  // Decided before the components are asked, so none can offer its own version of these two.
  if (name == "Show" || name == "Hide") return [target, show = name == "Show"] { target->SetActive(show); };

  std::vector<std::string> known{"Show", "Hide"};
  for (const SceneObject* object = target; object; object = dot == text.npos ? object->parent : nullptr) {
    for (auto& [offered, operation] : OperationsOf(*object)) {
      if (offered == name) return operation;
      known.push_back(offered);
    }
  }
  setting.Fail(fmt::format("no operation \"{}\"; there are {}", name, fmt::join(known, ", ")));
}

std::string SceneReader::PictureName(const Setting& setting) const {
  const std::string& name = setting.Text();
  std::vector<std::string> known;
  if (const std::size_t slash = name.rfind('/'); slash != name.npos) {
    if (!catalogue || catalogue->pictures.contains(name)) return name;
    for (const std::string& picture : catalogue->pictures) {
      if (picture.starts_with(name.substr(0, slash + 1))) known.push_back(picture);
    }
  } else {
    // The nearest object that lists the short name decides, so an inner list can override an outer
    // one. An unlisted name fails even without a catalogue.
    for (const SceneObject* object = &setting.Owner(); object; object = object->parent) {
      if (!object->definition || !object->definition->contains("pictures")) continue;
      const json& own = object->definition->at("pictures");
      if (own.contains(name)) return own.at(name);
      for (const auto& picture : own.items()) known.push_back(picture.key());
    }
  }
  setting.Fail(fmt::format("no picture \"{}\"; here there are [{}]", name, fmt::join(known, ", ")));
}

void SceneReader::CheckSound(const Setting& setting) const {
  if (catalogue && !catalogue->sounds.contains(setting.Text())) {
    setting.Fail(
        fmt::format("no sound \"{}\"; there are {}", setting.Text(), fmt::join(catalogue->sounds, ", ")));
  }
}

void SceneReader::CheckText(const Setting& setting, int id) const {
  if (catalogue && !catalogue->texts.contains(id)) {
    setting.Fail(fmt::format("no text has the id {}; add it to the text tables", id));
  }
}

}  // namespace brockwen
