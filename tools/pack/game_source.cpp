/*
 * Reads a game's scene.yaml and recasts it as picture names, given names, states and the
 * parameters of the shared shell scene. The constructor checks the top-level keys and the
 * numbering, after which the methods read from the same scene tree without changing it.
 * CheckStageIsItsOwn stands apart and scans the raw text of the neighbouring folders' scenes.
 * CheckStates comes last, for it needs the drawings and states that compiling has gathered.
 */
#include "pack/game_source.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "platform/disk.h"

namespace brockwen::pack {
namespace {

constexpr int HighestNumber = 100;

// 7 for `Item007`.
int NumberOf(const Node& entry, std::string_view prefix) {
  // `Item007x` and `Item7` both parse as 7, so the number is written out again and compared with
  // the whole text. Without the prefix or digits it stays 0, which is out of range.
  const std::string& text = entry.Text();
  int number = 0;
  if (text.starts_with(prefix))
    std::from_chars(text.data() + prefix.size(), text.data() + text.size(), number);
  if (number < 1 || number > HighestNumber || text != fmt::format("{}{:03}", prefix, number)) {
    entry.Fail(fmt::format("\"{}\" is none of {}001 to {}{}", text, prefix, prefix, HighestNumber));
  }
  return number;
}

std::string ItemPictureName(const Node& item) { return "items/" + item.key; }

Node MapOf(const std::string& key, Node value) {
  Node map = Node::Map(value.where);
  map.Set(key, std::move(value));
  return map;
}

struct StageLine {
  int stage = 0;
  std::string where;
};

// Read from the text alone, so that looking at every game costs next to nothing. A scene whose stage this
// misses is told so by its own pack.
std::optional<StageLine> FindStage(const std::filesystem::path& scene) {
  // A scene that gives no text counts as empty, so it claims no stage.
  const std::optional<std::string> text = ReadFile(scene);
  std::istringstream lines(text.value_or(""));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    constexpr std::string_view Key = "stage:";
    // The key must start the line, so an indented `stage:` inside another entry does not match.
    if (!line.starts_with(Key)) continue;
    const char* digits = line.c_str() + line.find_first_not_of(' ', Key.size());
    StageLine found{0, fmt::format("{}:{}", scene.string(), number)};
    if (std::from_chars(digits, line.c_str() + line.size(), found.stage).ec != std::errc()) break;
    return found;
  }
  return std::nullopt;
}

}  // namespace

void CheckStageIsItsOwn(const std::filesystem::path& gameFolder) {
  const std::optional<StageLine> own = FindStage(gameFolder / "scene.yaml");
  if (!own) return;
  for (const auto& entry : std::filesystem::directory_iterator(gameFolder.parent_path())) {
    // The parent folder lists this game too, which would otherwise clash with itself.
    if (entry.path().filename() == gameFolder.filename()) continue;
    const std::optional<StageLine> other = FindStage(entry.path() / "scene.yaml");
    if (other && other->stage == own->stage) {
      throw ContentError(own->where,
                         fmt::format("stage {} is also that of {}; each game needs a stage of its own",
                                     own->stage, other->where));
    }
  }
}

GameSource::GameSource(const std::filesystem::path& gameFolder)
    : project(gameFolder.filename()), scene(Node::Load(gameFolder / "scene.yaml")) {
  // Capitalised keys pass as well, and Views takes those as the game's views.
  scene.AllowKeys({"title", "stage", "colour", "first", "hints", "cover", "items", "flags", "world",
                   "itemView", "templates"},
                  /*orCapitals=*/true);
  GiveNames("items", "Item");
  GiveNames("flags", "LogicFlag");
}

// A copy, empty when the scene leaves the section out, so that a loop over it does nothing.
// Callers that loop keep it in a local, which lives as long as the loop.
Node GameSource::Section(std::string_view key) const {
  const Node* section = scene.Find(key);
  return section ? *section : Node::Map(scene.where);
}

void GameSource::GiveNames(std::string_view section, std::string_view prefix) {
  // Numbers are unique within a section, names across both: Item001 and LogicFlag001 can coexist,
  // but an item and a flag cannot share a name.
  std::set<int> numbers;
  const Node entries = Section(section);
  for (const Node& entry : entries.Entries()) {
    if (!numbers.insert(NumberOf(entry, prefix)).second) entry.Fail(entry.text + " has a name already");
    if (!givenNames.emplace(entry.key, entry.text).second) entry.Fail(entry.key + " names an item already");
  }
}

int GameSource::Stage() const {
  const int stage = static_cast<int>(scene.At("stage").Number());
  if (stage < 1) scene.At("stage").Fail("stages count from 1; scene 0 is the menu");
  return stage;
}

std::map<std::string, Node> GameSource::ItemPictures() const {
  std::map<std::string, Node> pictures;
  const Node items = Section("items");
  for (const Node& item : items.Entries())
    pictures[ItemPictureName(item)] = Node::Scalar(item.key, item.where);
  return pictures;
}

Names GameSource::WorldStates() const {
  Names states;
  const Node world = Section("world");
  for (const Node& state : world.Entries()) states.insert(state.key);
  return states;
}

Node GameSource::ShellParameters(const Templates& templates) const {
  Node parameters;
  for (const char* key : {"title", "colour", "first", "cover"}) parameters.Set(key, scene.At(key));
  parameters.Set("project", Node::Scalar(project, scene.where));
  // The text becomes a key with an empty map as its value: `hints: X` is passed on as `X: {}`.
  parameters.Set("hints", MapOf(scene.At("hints").Text(), Node::Map(scene.At("hints").where)));
  parameters.Set("itemView", scene.At("itemView"));
  parameters.Set("itemImages", ItemImages());
  parameters.Set("world", MapOf("states", Section("world")));
  parameters.Set("views", MapOf("children", Views(templates)));
  return parameters;
}

Node GameSource::ItemImages() const {
  Node images = Node::List(scene.where);
  const Node items = Section("items");
  for (const Node& item : items.Entries()) {
    const std::size_t number = NumberOf(item, "Item");
    // A number is a position: Item001 and Item003 give three entries, the second with an empty
    // text. The list grows but does not shrink, as items may come in any order.
    if (images.children.size() < number) images.children.resize(number, Node::Scalar("", item.where));
    images.children[number - 1].text = ItemPictureName(item);
  }
  return images;
}

Node GameSource::Views(const Templates& templates) const {
  Node views = Node::Map(scene.where);
  // A copy, so that expanding it leaves the scene as it was. Expansion comes before the tests
  // below because a template may supply `art` or `Room`.
  for (Node view : scene.Entries()) {
    if (!view.HasCapitalKey()) continue;
    templates.Expand(view);
    if (!view.Find("art")) view.Fail(fmt::format("the view {} needs \"art\"", view.key));
    view.Set("active", Node::Scalar("false", view.where));
    if (!view.Find("Room")) {
      Node& room = view.Set("Room", Node::Map(view.where));
      // Cuts the key at its last underscore until it names something in the scene:
      // Kitchen_Drawer_Left tries Kitchen_Drawer, then Kitchen. When neither exists, Room stays
      // empty.
      for (std::string above = view.key; above.find('_') != above.npos && room.children.empty();) {
        above.resize(above.rfind('_'));
        if (scene.Find(above)) room.Set("downRoom", Node::Scalar(above, view.where));
      }
    }
    views.Set(view.key, view);
  }
  return views;
}

void GameSource::CheckStates(const ArtFolder& art, const Names& owned, const Names& asked) const {
  const Names world = WorldStates();
  Names heeded = asked;
  for (const auto& [name, drawing] : art.Loaded()) {
    // States() covers the props assembled into the drawing, while the walk below sees the
    // drawing's own file alone. So a state in a prop counts as heeded, yet need not be turned on
    // by this game.
    heeded.insert(drawing->States().begin(), drawing->States().end());
    ForEachElement(drawing->File().Root(), [&](pugi::xml_node element) {
      for (const std::string& state : When(element.attribute("data-when").value()).All()) {
        if (world.contains(state) || owned.contains(state)) continue;
        throw ContentError(
            drawing->File().Where(element),
            fmt::format("nothing turns the state \"{}\" on; name it in a picture or in world", state));
      }
    });
  }
  for (const std::string& state : world) {
    if (heeded.contains(state)) continue;
    scene.At("world").At(state).Fail(
        fmt::format("no data-when and no \"when\" asks for the state \"{}\"", state));
  }
}

}  // namespace brockwen::pack
