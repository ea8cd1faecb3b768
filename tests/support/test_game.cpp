/*
 * Builds a tiny game from a test's own views and plays it in the real shell. SourceFiles adds a
 * heading, drawings and texts to the views, Compile writes them to a temporary folder and compiles
 * them, and TestGame lays the result out as a program folder beside links to the built program's
 * shared files. StartedGame runs a player on that folder and looks into the current view. The
 * compiler and the player share one component table, so a new room type for tests must be added in
 * Components.
 */
#include "support/test_game.h"

#include "core/data_manager.h"
#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/original_manager.h"
#include "core/room_manager.h"
#include "core/sound_manager.h"
#include "menu/stages.h"
#include "pack/package_writer.h"
#include "replay/script.h"
#include "rooms/base_room.h"
#include "rooms/get_rooms.h"
#include "rooms/socket.h"
#include "support/folders.h"

namespace brockwen {
namespace {

// Gives the drawings in items.svg their element ids; the heading below names the same ten, in the
// same order, as Item001 to Item010.
constexpr const char* Items[] = {"coin", "key", "saw", "apple", "pear", "plum", "gem", "bell", "cup", "hat"};

// Starts with a line break, so it can follow views that don't end in one. The ActionButton names
// under children are the keys that TestItemDialog::Offer fills in.
constexpr char Heading[] = R"(
title: Ruvenna
stage: 18
colour: "#203040"
first: Room01
hints: TestHints
cover: {art: grid.svg, states: [lit, lit-too]}
items: {coin: Item001, key: Item002, saw: Item003, apple: Item004, pear: Item005, plum: Item006, gem: Item007, bell: Item008, cup: Item009, hat: Item010}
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
    // The plum has become the pear before the animation starts, so the exchange doesn't hang on
    // the frames reaching their end.
    operations["Melt"] = [this] {
      Replace({Item006}, Item005, "fire");
      StartRoutine(animeItem(meltAnimeParams));
    };
  }

  AnimeParam meltAnimeParams;
};

// The locks below keep their answers in their code, as a game's own locks do, and tell them to the checks.

// `buttons` pressed in a long order, counted only while `holding` is selected when it is set. A wrong press
// starts the order again and does not count as its first press, and leaving the view forgets it.
class TestOrderRoom final : public BaseRoom {
  static constexpr std::size_t Order[] = {1, 0, 2, 2, 0, 1, 0, 2, 1, 1};

  void Read(Settings& settings) override {
    settings.Required("buttons", buttons);
    settings.Required("logicFlag", logicFlag);
    settings.Optional("holding", holding);
  }

  void OnActivate() override {
    // Progress lives in this member and not in a flag, so opening the view again begins at the
    // first press.
    right = 0;
    BaseRoom::OnActivate();
    for (EventButton* button : buttons) AddClickHandler(button, &TestOrderRoom::Press);
  }

  // right is the index of the press expected next. After buttons 1, 0 and 2 it is 3; pressing 1
  // instead of the expected 2 sets it to 0, and button 1 must be pressed again to begin the order.
  // A press without the item in holding changes nothing, not even the progress. The tenth right
  // press leaves right at 10, past the end of Order, so the buttons must be hidden by then:
  // UpdateScreen does that once the flag is Clear.
  void Press(EventButton& button) {
    if (holding != ItemTypes::None && ItemManager::Instance().GetSelectedItem() != holding) return;
    const auto pressed = static_cast<std::size_t>(std::ranges::find(buttons, &button) - buttons.begin());
    right = pressed == Order[right] ? right + 1 : 0;
    SoundManager::Play(right == std::size(Order) ? "correct" : "input");
    if (right == std::size(Order)) DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
    UpdateScreen();
  }

  void UpdateScreen() override {
    for (EventButton* button : buttons) SetShown(button, !Clear(logicFlag));
  }

  void TellAnswers(AnswerSheet& sheet) const override {
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    for (const std::size_t press : Order) lock.Press(*buttons[press]);
    lock.Entered(static_cast<int>(right)).Holding(holding);
  }

  std::vector<EventButton*> buttons;
  LogicFlags logicFlag = LogicFlags::None;
  ItemTypes holding = ItemTypes::None;
  std::size_t right = 0;
};

// Two `sockets`, which keep the numbers of their items in LogicFlag007 and LogicFlag008, for the saw and the
// key. Solved
// with both in place: `logicFlag` Clear.
class TestSocketsRoom final : public BaseRoom {
  // Indexed by a socket's place in sockets, so the view must list no more than two, the saw's
  // first.
  static constexpr std::pair<LogicFlags, ItemTypes> Answer[] = {
      {LogicFlags::LogicFlag007, ItemTypes::Item003}, {LogicFlags::LogicFlag008, ItemTypes::Item002}};
  // Both items fit either socket, so they can be put in the wrong way round, and Tap has to
  // compare each socket with its own answer.
  static constexpr ItemTypes Fitting[] = {ItemTypes::Item002, ItemTypes::Item003};

  void Read(Settings& settings) override {
    settings.Required("sockets", sockets);
    settings.Required("logicFlag", logicFlag);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    for (EventButton* socket : sockets) AddClickHandler(socket, &TestSocketsRoom::Tap);
  }

  void Tap(EventButton& socket) {
    const auto index = std::ranges::find(sockets, &socket) - sockets.begin();
    if (!TapSocket(Answer[index].first, Fitting)) return;
    SoundManager::Play("switch");
    const auto inPlace = [](const auto& each) { return ItemInSocket(each.first) == each.second; };
    if (std::ranges::all_of(Answer, inPlace))
      DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
    UpdateScreen();
  }

  void UpdateScreen() override {
    for (EventButton* socket : sockets) SetShown(socket, !Clear(logicFlag));
  }

  void TellAnswers(AnswerSheet& sheet) const override {
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    for (std::size_t i = 0; i < sockets.size(); ++i)
      lock.Socket(*sockets[i], Answer[i].first, Answer[i].second);
  }

  std::vector<EventButton*> sockets;
  LogicFlags logicFlag = LogicFlags::None;
};

// Two `figures` that each turn through four positions at a tap, kept in LogicFlag005 and LogicFlag006;
// solved at 3 and 2.
class TestFiguresRoom final : public BaseRoom {
  static constexpr int Positions = 4;
  static constexpr int Answer[] = {3, 2};
  static constexpr LogicFlags Kept[] = {LogicFlags::LogicFlag005, LogicFlags::LogicFlag006};

  void Read(Settings& settings) override {
    settings.Required("figures", figures);
    settings.Required("logicFlag", logicFlag);
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    for (EventButton* figure : figures) AddClickHandler(figure, &TestFiguresRoom::Turn);
  }

  // The flag's status is used as a plain number from 0 to 3; the remainder brings a larger status
  // back into that range.
  static int Position(std::size_t figure) {
    return static_cast<int>(DataManager::Instance().GetFlagStatus(Kept[figure])) % Positions;
  }

  // Positions wrap: a figure at 3 goes to 0. From 0 and 0, three taps on the first and two on the
  // second, in any order, give 3 and 2. The new position is saved before the check, because
  // Position reads it back from the flags.
  void Turn(EventButton& figure) {
    const auto index = static_cast<std::size_t>(std::ranges::find(figures, &figure) - figures.begin());
    DataManager::Instance().SaveFlagStatus(Kept[index],
                                           static_cast<LogicStatus>((Position(index) + 1) % Positions));
    SoundManager::Play("wood");
    if (Position(0) == Answer[0] && Position(1) == Answer[1])
      DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
    UpdateScreen();
  }

  void UpdateScreen() override {
    for (EventButton* figure : figures) SetShown(figure, !Clear(logicFlag));
  }

  void TellAnswers(AnswerSheet& sheet) const override {
    AnswerSheet::LockAnswer& lock = sheet.Lock();
    for (std::size_t i = 0; i < figures.size(); ++i)
      lock.Dial(*figures[i], Position(i), Answer[i], Positions);
  }

  std::vector<EventButton*> figures;
  LogicFlags logicFlag = LogicFlags::None;
};

// Wrongly hands its item out at the end of its frames, so that closing the program during them loses it.
class TestLateGetRoom final : public GetRoom {
  void GetItem(EventButton& eventButton) override { Animate(getParam.AnimeParams, eventButton); }
  void OnAnimeEnd() override {
    ItemManager::Instance().AddItem(getParam.ItemType);
    GetRoom::OnAnimeEnd();
  }
};

class TestHints final : public HintTable {
  std::vector<HintStep> Steps() const override {
    return {{Got(ItemTypes::Item002), 101}, {Finally(), 102, 103}};
  }
};

// Places count from 0, row by row, three to a row: place 4 is in the middle, at x = 140 + 1 * 170
// = 310 and y = 100 + 1 * 170 = 270. Steps of 170 leave 70 between squares of 100, so different
// places don't overlap.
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
  // Built once and kept for the whole run, because Setup hands out a pointer to the table and the
  // static content in Compile is made with it.
  static const ComponentTable table = [] {
    ComponentTable all = AllComponents();
    all.Add<TestHints, TestItemDialog, TestOrderRoom, TestSocketsRoom, TestFiguresRoom, TestLateGetRoom>();
    return all;
  }();
  return table;
}

pack::Compiled TestGame::Compile(const std::string& views,
                                 const std::map<std::string, std::string>& changed) {
  const TemporaryFolder sources;
  // The defaults are written first and changed second, so a changed file of the same name wins and
  // one with a new name is added.
  for (const auto& files : {SourceFiles(views), changed}) {
    for (const auto& [name, text] : files) UnsyncedDisk().Replace(sources.Path() / Project / name, text);
  }
  static const pack::Content content(SourceFolder() / "content", Components());
  return content.CompileGame(sources.Path() / Project);
}

TestGame::TestGame(const std::string& views) {
  const Folders built{ProgramFolder(), "", ""};
  const Folders own{program.Path(), "", ""};
  // Compiling comes first, because it gives the scene's index and with it the path to write to; a
  // mistake in the views throws here.
  compiled = Compile(views);
  UnsyncedDisk().Replace(own.Scene(compiled.sceneIndex), compiled.scene.dump());
  // Linked, not copied: the test game uses the built program's own files, so it needs a built
  // program and must not write to these paths.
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

// The game is set up before the player, which runs on its folder, and is destroyed after it. The
// sounds heard on the way in are cleared, so that a test finds just those it caused.
StartedGame::StartedGame(const std::string& views) : game(views), player(game.Setup()) {
  Run("enter ruvenna\ntap start");
  player.Device().audio.heard.clear();
}

void StartedGame::Run(const std::string& script) { RunScript(player, script); }

void StartedGame::Give(std::initializer_list<const char*> items) {
  for (const char* item : items) ItemManager::Instance().AddItem(player.Item(item));
}

// The search doesn't stop at a match, so of several objects with the name the last one met is
// returned; a name that isn't found throws ReplayError.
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
  // Keeps what follows the last slash, so "a/b/lit" gives "lit". Without a slash rfind gives npos,
  // and adding 1 wraps it to 0, which keeps the whole name; a hidden object's empty name stays
  // empty.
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
