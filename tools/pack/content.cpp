/*
 * Compiles the YAML scenes and SVG art of the content folder into Compiled values, whose pictures
 * are still to be rendered. The constructor gathers what games share: props, templates, common
 * texts and a catalogue of names. Both compile methods register pictures first, load a scene with
 * its templates expanded, hand it to SceneCompiler and end in Check. That has the scene read
 * against the catalogue before the places are stripped from it.
 */
#include "pack/content.h"

#include "core/text_manager.h"
#include "pack/game_source.h"

namespace brockwen::pack {
namespace {

namespace fs = std::filesystem;

// Common texts are loaded with ids 1 to 100 and a game's with 101 to 9999, so the two sets stay
// apart when Check merges them into one catalogue.
constexpr int HighestCommonText = 100;
constexpr int HighestGameText = 9999;

// Each top-level element with an id is a picture, "<file>/<id>".
template <class Visitor>
void ForEachCommonPicture(const fs::path& artFolder, Visitor visit) {
  for (const fs::path& path : FilesIn(artFolder, ".svg")) {
    const SvgFile file(path);
    for (const pugi::xml_node element : file.Root().children()) {
      const std::string id = element.attribute("id").value();
      if (!id.empty()) visit(path, Node::Scalar(id, file.Where(element)), path.stem().string() + "/" + id);
    }
  }
}

// Small things must be crisp on a dense screen; a backdrop would only cost memory.
float DensityFor(const Rect& area) {
  // The longer side decides: 256 by 20 units gets 2 pixels per unit, 300 by 20 gets 1.5 and 1000
  // by 20 gets 1.
  const float side = std::max(area.width, area.height);
  return side <= 256 ? 2 : side < 1000 ? 1.5f : 1;
}

// A scene file lists the top-level objects.
Node LoadScene(const fs::path& path, Templates templates, const Node& parameters) {
  // The templates are taken out before the rest becomes the children of the root, or they would
  // count as an object of the scene. They join a copy, so they serve this scene alone.
  Node objects = Node::Load(path);
  templates.Add(objects.Take("templates"));
  Substitute(objects, parameters);
  Node root = Node::Map(objects.where);
  root.Set("children", std::move(objects));
  templates.Expand(root);
  return root;
}

}  // namespace

// The table is kept by reference and must outlive this object.
Content::Content(fs::path contentFolder, const ComponentTable& table)
    : folder(std::move(contentFolder)),
      table(table),
      commonTexts(TextTables::Load(folder / "common/text", 1, HighestCommonText)) {
  for (const fs::path& path : FilesIn(folder / "props", ".svg"))
    props.push_back(std::make_shared<SvgFile>(path));
  for (const fs::path& path : FilesIn(folder / "common/templates", ".yaml")) templates.Add(Node::Load(path));
  for (const fs::path& path : FilesIn(folder / "common/sounds", ".sox")) common.sounds.insert(path.stem());
  ForEachCommonPicture(folder / "common/art", [&](const fs::path&, const Node&, const std::string& name) {
    common.pictures.insert(name);
  });
  common.texts = commonTexts.ids;
}

Compiled Content::CompileCommon(const std::string& packageUrl) const {
  Compiled compiled;
  ArtFolder art(folder / "common/art", props);
  ForEachCommonPicture(
      folder / "common/art", [&](const fs::path& path, const Node& id, const std::string& name) {
        // Elements of one file share one Drawing, for the ArtFolder keeps what it has loaded.
        const auto drawing = art.Get(Node::Scalar(path.filename(), id.where));
        const Rect area = drawing->Bounds(id);
        compiled.pictures.emplace(name, Look{drawing, area, DensityFor(area), {}, {}, id.text});
      });
  for (const auto& [language, text] : commonTexts.byLanguage) {
    compiled.texts[TextManager::commonLangDir + language] = text;
  }
  for (const std::string& sound : common.sounds) {
    compiled.soundRecipes[sound] = folder / "common/sounds" / (sound + ".sox");
  }

  Node parameters;
  parameters.Set("packageUrl", Node::Scalar(packageUrl, "--package-url"));
  const Node root = LoadScene(folder / "common/menu.yaml", templates, parameters);
  compiled.scene = {{"names", nlohmann::json::object()},
                    {"root", SceneCompiler(art, compiled.pictures).Compile(root)}};
  Check(compiled);
  return compiled;
}

Compiled Content::CompileGame(const fs::path& gameFolder) const {
  CheckStageIsItsOwn(gameFolder);
  const GameSource game(gameFolder);
  const TextTables texts = TextTables::Load(gameFolder / "text", HighestCommonText + 1, HighestGameText);
  Compiled compiled;
  compiled.sceneIndex = game.Stage();
  compiled.texts = texts.byLanguage;
  compiled.ownTexts = texts.ids;

  ArtFolder art(gameFolder / "art", props);
  for (const auto& [name, element] : game.ItemPictures())
    compiled.pictures.emplace(name, ItemLook(art, element));
  // A copy, so that one game's templates do not reach the next game compiled by the same Content.
  Templates known = templates;
  known.Add(game.OwnTemplates());
  const Node root = LoadScene(folder / "common/shell.yaml", known, game.ShellParameters(known));
  SceneCompiler compiler(art, compiled.pictures, game.WorldStates());
  compiled.scene = {{"names", game.GivenNames()}, {"root", compiler.Compile(root)}};
  // Has to follow Compile, for it reads the drawings loaded and the states met on the way.
  game.CheckStates(art, compiler.OwnedStates(), compiler.AskedStates());
  Check(compiled);
  return compiled;
}

void Content::Check(const nlohmann::json& placedScene, const std::set<std::string>& pictures,
                    const std::set<int>& ownTexts) const {
  Catalogue catalogue = common;
  catalogue.pictures.insert(pictures.begin(), pictures.end());
  catalogue.texts.insert(ownTexts.begin(), ownTexts.end());
  // The reading is itself the check and its result is dropped, so empty pictures will do.
  const auto noPicture = [](const std::string&) { return Picture(); };
  SceneReader(std::make_shared<nlohmann::json>(placedScene), table, noPicture, &catalogue).ReadScene();
}

void Content::Check(Compiled& compiled) const {
  std::set<std::string> pictures;
  for (const auto& [name, look] : compiled.pictures) pictures.insert(name);
  Check(compiled.scene, pictures, compiled.ownTexts);
  // Copied before the stripping, so that a later check can still read the places.
  compiled.placedScene = compiled.scene;
  StripPlaces(compiled.scene);
}

}  // namespace brockwen::pack
