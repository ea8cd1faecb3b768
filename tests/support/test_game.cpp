#include "support/test_game.h"

#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/original_manager.h"
#include "core/room_manager.h"
#include "menu/stages.h"
#include "pack/package_writer.h"
#include "replay/script.h"
#include "support/folders.h"

namespace brockwen {
namespace {

constexpr const char* Items[] = {"coin", "key", "saw", "apple", "pear", "plum", "gem", "bell"};

constexpr char Heading[] = R"(
title: Ruvenna
stage: 18
colour: "#203040"
first: Room01
hints: TestHints
cover: {art: grid.svg, states: [lit, lit-too]}
items: {coin: Item001, key: Item002, saw: Item003, apple: Item004, pear: Item005, plum: Item006, gem: Item007, bell: Item008}
flags: {first: LogicFlag001, second: LogicFlag002, third: LogicFlag003, solved: LogicFlag004}
itemView:
  TestItemDialog:
    {turnButton: turn, cutButton: cut, joinButton: join, meltButton: melt,
     meltAnimeParams: {SpriteNames: [molten], Duration: 1}}
  pictures: {molten: {item: plum}}
  children:
    turn: {ActionButton: Turn}
    cut: {ActionButton: Cut}
    join: {ActionButton: Join}
    melt: {ActionButton: Melt}
)";

// The key shows the bell on its other side, the apple is cut into a coin, the saw and the pear make a gem,
// and the plum melts into a pear.
class TestItemDialog final : public ItemDialog {
  using enum ItemTypes;

  void Read(Settings& settings) override {
    ItemDialog::Read(settings);
    settings.Required("meltAnimeParams", meltAnimeParams);
    ReadHotspot(settings, "turnButton", {Item002, Item008});
    ReadHotspot(settings, "cutButton", {Item004});
    ReadHotspot(settings, "joinButton", {Item003, Item005});
    ReadHotspot(settings, "meltButton", {Item006});
  }

  void Offer(Operations& operations) override {
    operations["Turn"] = [this] { TurnOver(Item002, Item008); };
    operations["Cut"] = [this] { Replace({Item004}, Item001, "sickle"); };
    operations["Join"] = [this] { Join(Item003, Item005, Item007, "hammer"); };
    operations["Melt"] = [this] {
      Replace({Item006}, Item005, "fire");
      StartRoutine(animeItem(meltAnimeParams));
    };
  }

  AnimeParam meltAnimeParams;
};

class TestHints final : public HintTable {
  std::vector<HintStep> Steps() const override {
    return {{Got(ItemTypes::Item002), 101}, {Finally(), 102, 103}};
  }
};

std::string Square(const std::string& attributes, int place) {
  return fmt::format(R"(<rect {} x="{}" y="{}" width="100" height="100" fill="teal"/>)", attributes,
                     140 + place % 3 * 170, 100 + place / 3 * 170);
}

std::string Svg(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 720">)" + body + "</svg>";
}

std::map<std::string, std::string> SourceFiles(const std::string& views) {
  std::string spots;
  for (int i = 0; i < 9; ++i) spots += Square(fmt::format(R"(id="spot-{}")", i + 1), i);
  spots += Square(R"(data-when="lit")", 0) + Square(R"(data-when="lit-too")", 8);
  std::string items;
  for (const char* item : Items) items += Square(fmt::format(R"(id="{}")", item), 0);
  return {{"scene.yaml", views + Heading},
          {"art/grid.svg", Svg(spots)},
          {"art/items.svg", Svg(items)},
          {"text/English.txt", "101\tFind the key.\n102\tUse it.\n103\tOn the door.\n"},
          {"text/Japanese.txt", "101\t鍵を探そう。\n102\t使おう。\n103\tドアに。\n"}};
}

}  // namespace

const ComponentTable& TestGame::Components() {
  static const ComponentTable table = [] {
    ComponentTable all = AllComponents();
    all.Add<TestHints, TestItemDialog>();
    return all;
  }();
  return table;
}

pack::Compiled TestGame::Compile(const std::string& views,
                                 const std::map<std::string, std::string>& changed) {
  const TemporaryFolder sources;
  for (const auto& files : {SourceFiles(views), changed}) {
    for (const auto& [name, text] : files) UnsyncedDisk().Replace(sources.Path() / Project / name, text);
  }
  static const pack::Content content(SourceFolder() / "content", Components());
  return content.CompileGame(sources.Path() / Project);
}

TestGame::TestGame(const std::string& views) {
  const Folders built{ProgramFolder(), "", ""};
  const Folders own{program.Path(), "", ""};
  const pack::Compiled compiled = Compile(views);
  UnsyncedDisk().Replace(own.Scene(compiled.sceneIndex), compiled.scene.dump());
  std::filesystem::create_symlink(built.Scene(0), own.Scene(0));
  std::filesystem::create_symlink(built.Fonts(), own.Fonts());
  std::filesystem::create_symlink(built.CommonPackage(), own.CommonPackage());

  Package::Entries entries;
  const std::string onePixel = HeadlessScreen(built.Fonts()).CapturePng({0, 0, 1, 1});
  for (const auto& [name, look] : compiled.pictures) entries[Package::PictureEntry(name)] = onePixel;
  for (const auto& [name, text] : compiled.texts) entries[Package::TextEntry(name)] = text;
  entries[Package::LabelEntry] = PackageLabel(Project, FindStage(Project)->assetVersion);
  pack::WriteZip(entries, own.program / "packages" / Project);
}

StartedGame::StartedGame(const std::string& views) : game(views), player(game.Setup()) {
  Run("enter ruvenna\ntap start");
  player.Device().audio.heard.clear();
}

void StartedGame::Run(const std::string& script) { RunScript(player, script); }

void StartedGame::Give(std::initializer_list<const char*> items) {
  for (const char* item : items) ItemManager::Instance().AddItem(player.Item(item));
}

SceneObject& StartedGame::InView(const std::string& object) {
  SceneObject* view = player.Program().FindByName(RoomManager::Instance().GetCurrentRoom());
  SceneObject* found = object.empty() ? view : nullptr;
  view->ForEach([&](SceneObject& each) {
    if (each.name == object) found = &each;
  });
  if (!found) throw ReplayError("the view has no " + object);
  return *found;
}

std::string StartedGame::Shows(const std::string& object) {
  const SceneObject& found = InView(object);
  const std::string name = found.IsActive() ? found.Find<Image>()->picture.Name() : "";
  return name.substr(name.rfind('/') + 1);
}

std::string StartedGame::Hotspots() {
  std::vector<std::string> names;
  for (const Button* control : player.Controls()) {
    if (control->Object().IsWithin(InView(""))) names.push_back(control->Object().name);
  }
  return fmt::to_string(fmt::join(names, " "));
}

}  // namespace brockwen
