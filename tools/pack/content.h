#pragma once

#include "engine/scene_reader.h"
#include "pack/scene_compiler.h"
#include "pack/templates.h"
#include "pack/text_tables.h"

namespace brockwen::pack {

// A scene and its package, checked but not yet drawn.
struct Compiled {
  int sceneIndex = 0;
  nlohmann::json scene;
  Pictures pictures;
  std::map<std::string, std::string> texts;
  std::map<std::string, std::filesystem::path> soundRecipes;
  // What the check read: the scene with its authors' places, and the ids of the game's own texts.
  nlohmann::json placedScene;
  std::set<int> ownTexts;
};

// The content folder. Mistakes are thrown as ContentError or SceneError.
class Content final {
 public:
  // Scenes are checked by having the types of this table read them.
  Content(std::filesystem::path folder, const ComponentTable& table);

  // The menu, and all that ships with the application.
  Compiled CompileCommon(const std::string& packageUrl) const;
  Compiled CompileGame(const std::filesystem::path& gameFolder) const;

  // Has the program's own components read a compiled scene that still has its places, as it would be loaded.
  void Check(const nlohmann::json& placedScene, const std::set<std::string>& pictures,
             const std::set<int>& ownTexts) const;

 private:
  void Check(Compiled& compiled) const;

  std::filesystem::path folder;
  const ComponentTable& table;
  PropFiles props;
  Templates templates;
  TextTables commonTexts;
  Catalogue common;
};

}  // namespace brockwen::pack
