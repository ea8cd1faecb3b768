#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/component_table.h"

namespace brockwen {

// A compiled scene is {"names": {name: "Item001"}, "root": object}, and an object is
//   {"name", "at", "size", "active", "tag", "view", "pictures": {short name: full name},
//    "components": [{"type", "settings", "@"}], "children": [object]}.
// Every value in settings is a text. While the packer checks a scene, each map in them tells under this key
// where its entries were written.
inline constexpr char PlacesKey[] = "@";

// All that a scene's settings may name.
struct Catalogue {
  std::set<std::string> pictures;
  std::set<std::string> sounds;
  std::set<int> texts;
};

// Makes the objects of a compiled scene and reads their settings. It runs none of their steps.
class SceneReader final {
 public:
  using PictureFinder = std::function<Picture(const std::string&)>;

  // Names are checked only when there is a catalogue.
  SceneReader(std::shared_ptr<const nlohmann::json> scene, const ComponentTable& table,
              PictureFinder pictures, const Catalogue* catalogue = nullptr);

  // Both throw a SceneError that lists every mistake.
  std::unique_ptr<SceneObject> ReadScene();
  SceneObject& ReadCopy(const SceneObject& original, SceneObject& parent);

  // For settings.
  const nlohmann::json& Names() const;
  SceneObject& FindObject(const Setting& setting, std::string_view path) const;
  std::function<void()> FindOperation(const Setting& setting) const;
  std::string PictureName(const Setting& setting) const;
  Picture FindPicture(const Setting& setting) const { return pictures(PictureName(setting)); }
  void CheckSound(const Setting& setting) const;
  void CheckText(const Setting& setting, int id) const;
  void Defer(std::function<void()> check) { checks.push_back(std::move(check)); }

 private:
  std::unique_ptr<SceneObject> Make(const nlohmann::json& definition);
  void ReadSettings();
  void Collect(const std::function<void()>& step);
  void ThrowMistakes() const;

  std::shared_ptr<const nlohmann::json> scene;
  const ComponentTable& table;
  PictureFinder pictures;
  const Catalogue* catalogue;
  std::vector<std::pair<Component*, const nlohmann::json*>> unread;
  std::vector<std::function<void()>> checks;
  std::vector<std::string> mistakes;
};

}  // namespace brockwen
