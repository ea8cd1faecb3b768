/*
 * Plays the game through its screen and managers and checks that items, flags, texts and
 * singletons stay consistent. Most tests build a StartedGame or a Player, change something by a
 * command, a manager call or a save file written to disk, let the program catch up and then
 * compare what is shown with what the managers say. Log lines are taken as part of the checks, so
 * a refusal or repair is judged by its message as well as by its effect.
 */
#include <gmock/gmock.h>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/save_file_manager.h"
#include "core/text_manager.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum ItemTypes;

constexpr char OneRoom[] = "Room01: {art: grid.svg}";
// Run in this order after a change, so that what is seen next comes from the save and not from
// memory.
constexpr char Continue[] = "restart\nenter ruvenna\ntap continue\n";

TEST(ItemBar, KeepsItsGapsAcrossARestartAndRefusesASeventhItem) {
  StartedGame game(OneRoom);
  // The second key is a duplicate and takes no slot: the bars expected below hold one key.
  game.Give({"key", "saw", "apple", "key"});
  // Taking the saw leaves a gap in the second slot, between key and apple. The gem was not given,
  // so removing it must change nothing.
  ItemManager::Instance().RemoveItem(game.player.Item("saw"));
  ItemManager::Instance().RemoveItem(game.player.Item("gem"));
  game.player.Settle();
  game.Run(std::string(Continue) + "expect no-control slot2");
  // The pear fills the gap and lands before the apple. The other three follow the apple, which
  // makes six items and a full bar.
  game.Give({"pear", "plum", "coin", "saw"});
  game.Run("expect bar key pear apple plum coin saw");

  game.Give({"gem"});
  // The seventh item costs one error line and leaves no trace: neither the bar nor the record of
  // got items may change, or the two would disagree.
  EXPECT_THAT(game.player.log.Take(LogLevel::Error), SizeIs(1));
  game.Run("expect bar key pear apple plum coin saw");
  EXPECT_FALSE(DataManager::Instance().GotItem(game.player.Item("gem")));
}

TEST(ItemBar, ExchangesItemsOnlyWhenAllThatComesFitsAndElseChangesNothing) {
  struct Case {
    std::vector<const char*> carried;
    std::vector<const char*> coming;
    std::vector<const char*> leaving;
    bool fits;
    const char* after;
  };
  // In the first case the saw frees slot two for the gem, and the bell takes slot three. With six
  // carried, the bell fits only when the plum leaves, and takes the plum's fifth slot. With five
  // carried there is room for the gem but not for the bell, so neither comes. The coin is not
  // carried, so its leaving frees nothing. A key already carried needs no slot.
  const Case cases[] = {
      {{"key", "saw"}, {"gem", "bell"}, {"saw"}, true, "key gem bell"},
      {{"key", "saw", "apple", "pear", "plum", "gem"}, {"bell"}, {}, false, "key saw apple pear plum gem"},
      {{"key", "saw", "apple", "pear", "plum", "gem"},
       {"bell"},
       {"plum"},
       true,
       "key saw apple pear bell gem"},
      {{"key", "saw", "apple", "pear", "plum"}, {"gem", "bell"}, {}, false, "key saw apple pear plum"},
      {{"key", "saw", "apple", "pear", "plum"}, {"gem", "bell"}, {"coin"}, false, "key saw apple pear plum"},
      {{"key", "saw", "apple", "pear", "plum", "gem"}, {"key"}, {}, true, "key saw apple pear plum gem"},
  };
  for (const Case& each : cases) {
    StartedGame game(OneRoom);
    for (const char* item : each.carried) game.Give({item});
    const auto items = [&](const std::vector<const char*>& names) {
      std::vector<ItemTypes> found;
      for (const char* name : names) found.push_back(game.player.Item(name));
      return found;
    };
    const std::vector<ItemTypes> coming = items(each.coming);
    const std::vector<ItemTypes> leaving = items(each.leaving);
    // Exchange is called here with two coming items and one leaving, so shorter lists are filled
    // up with None.
    const auto list = [](const std::vector<ItemTypes>& v, std::size_t i) {
      return i < v.size() ? v[i] : None;
    };
    ItemManager& bar = ItemManager::Instance();
    EXPECT_EQ(bar.Exchange({list(coming, 0), list(coming, 1)}, {list(leaving, 0)}), each.fits) << each.after;
    game.player.Settle();
    game.Run(std::string("expect bar ") + each.after);
    // A refusal is told by the returned value alone. Unlike the seventh item in the test above, it
    // logs no error.
    EXPECT_THAT(game.player.log.Take(LogLevel::Error), IsEmpty());
    if (!each.fits) {
      // In each refused case the last coming item is the bell, the one without room, and it must
      // not be recorded as got.
      EXPECT_FALSE(DataManager::Instance().GotItem(coming.back()));
    }
  }
}

TEST(ItemBar, TapsSelectOpenAndCloseAndAnOpenItemStaysOpenForAJoin) {
  StartedGame game(OneRoom);
  game.Give({"key", "saw", "apple"});
  // The steps share one game, so each starts from what the last one left. A first tap selects an
  // item, and a second opens it and clears the selection. While the saw is open, a tap on the key
  // just selects it, so that the two can be joined. A second tap on the apple opens it in place of
  // the saw, and a tap on the open apple closes it and drops the selection of the saw.
  const struct {
    const char* command;
    ItemTypes selected;
    const char* zoomed;
  } steps[] = {
      {"item key", Item002, ""},
      {"item saw", Item003, ""},
      {"item saw", None, "items/saw"},
      {"item key", Item002, "items/saw"},
      {"item apple", Item004, "items/saw"},
      {"item apple", None, "items/apple"},
      {"item saw", Item003, "items/apple"},
      {"item apple", None, ""},
      {"item key\nitem key\nitem saw\ntap closeItem", None, ""},
  };
  for (const auto& [command, selected, zoomed] : steps) {
    SCOPED_TRACE(command);
    game.Run(command);
    const SceneObject* view = game.player.Program().FindByName("itemView");
    EXPECT_EQ(ItemManager::Instance().GetSelectedItem(), selected);
    // A view that is not found counts as nothing zoomed, which the table writes as an empty name.
    EXPECT_EQ(view ? view->Find<Image>()->picture.Name() : "", zoomed);
    EXPECT_EQ(game.player.CanTap("home"), !view);
  }
}

TEST(Progress, ADamagedSaveKeepsWhatIsSound) {
  const TestGame game(OneRoom);
  Player player(game.Setup());
  const auto saves = player.DataFolders().data / "saves";
  // Items are numbered from zero here, so 1 is the key (Item002) and 2 the saw. In the bar the
  // second 2 is a repeat, and 100, -5 and the text are dropped. The 3 is the apple, whose status 9
  // is neither carried nor used, so it goes too and saw and key remain. The final status 2 marks
  // Item006 as used.
  UnsyncedDisk().Replace(saves / "ruvenna.json", R"({"is_data_created": true,
      "item_belonging": [2, 100, -5, 2, "key", 1, 3], "item_status": [0, 1, 1, 9, null, 2],
      "flag_status": [1, -2147483648, 201, 4294967296, 2.5, 7]})");
  UnsyncedDisk().Replace(saves / "ruvenna_Screenshot.json", R"({"screenshot_file": [5, "own.png"]})");
  player.Enter(TestGame::Project);
  player.Tap("continue");
  EXPECT_THAT(player.log.Take(LogLevel::Warning), SizeIs(3));
  EXPECT_THAT(player.Bar(), ElementsAre("saw", "key"));
  DataManager& data = DataManager::Instance();
  EXPECT_TRUE(data.BelongItem(Item003) && data.UsedItem(Item006));
  EXPECT_FALSE(data.GotItem(Item004) || data.GotItem(Item100) || data.GotItem(None));
  // The smallest int is a sound status and is kept exactly, while 4294967296 does not fit an int
  // and reads as None.
  EXPECT_EQ(data.GetFlagStatus(LogicFlags::LogicFlag002), LogicStatus{INT_MIN});
  EXPECT_EQ(data.GetFlagStatus(LogicFlags::LogicFlag006), LogicStatus{7});
  EXPECT_EQ(data.GetFlagStatus(LogicFlags::LogicFlag004), LogicStatus::None);
  // 250 lies beyond the 200 flags, so the question must be answered with false instead of reading
  // past the list.
  EXPECT_FALSE(data.IsClearFlag(LogicFlags::LogicFlag003) || data.IsClearFlag(LogicFlags{250}));
  EXPECT_THAT(data.GetScreenshotFiles(), ElementsAre("own.png"));

  // 199 is the last flag. Saving it writes 200 entries although the damaged file had six, so the
  // list was brought to full length on loading.
  data.SaveFlagStatus(LogicFlags{199}, LogicStatus::Clear);
  EXPECT_THAT(SaveFileManager::Load("flag_status", "ruvenna", std::vector<LogicStatus>()), SizeIs(200));
  EXPECT_THAT(player.log.Take(LogLevel::Error), IsEmpty());
}

// Whether an item is carried is stored twice, by slot and by status. A used item loses its slot,
// and a carried item without one is given a free slot. In the third case the key is carried but
// six others fill the bar, so it stops counting as carried.
TEST(Progress, ASaveWhoseBarDisagreesWithItsItemsIsMadeToAgreeInThePlayersFavour) {
  struct Case {
    const char* bar;
    const char* statuses;
    std::vector<const char*> expected;
  };
  // key is Item002, saw Item003, apple Item004; 1 is carried, 2 used.
  const Case cases[] = {
      {"[1, -1, -1, -1, -1, -1]", "[0, 2, 0]", {"key"}},          // in a slot, but used
      {"[-1, -1, -1, -1, -1, -1]", "[0, 1, 1]", {"key", "saw"}},  // carried, in no slot
      {"[3, 4, 5, 6, 7, 8]", "[0, 1, 0, 1, 1, 1, 1, 1, 1]", {"apple", "pear", "plum", "gem", "bell", "cup"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.bar);
    const TestGame game(OneRoom);
    Player player(game.Setup());
    UnsyncedDisk().Replace(
        player.DataFolders().data / "saves/ruvenna.json",
        fmt::format(
            R"({{"is_data_created": true, "item_belonging": {}, "item_status": {}, "flag_status": []}})",
            each.bar, each.statuses));
    player.Enter(TestGame::Project);
    player.Tap("continue");
    EXPECT_THAT(player.Bar(), testing::ElementsAreArray(each.expected));
    // Numbers 0 to 9 take in each item of the cases and one past the longest status list. Both
    // managers must give the same answer for each.
    for (int number = 0; number < 10; ++number) {
      const auto item = ItemTypes{number};
      EXPECT_EQ(DataManager::Instance().BelongItem(item), ItemManager::Instance().HaveItem(item)) << number;
    }
    player.log.Take(LogLevel::Warning);
  }
}

TEST(Progress, AListedScreenshotThatIsNoPlainNameIsDroppedWithoutTouchingTheDisk) {
  StartedGame game(OneRoom);
  const auto data = game.player.DataFolders().data;
  // Both files must exist beforehand, or finding them gone or present at the end would prove
  // nothing.
  for (const auto& path : {data / "../outside", data / "own.png"}) UnsyncedDisk().Replace(path, "");
  // A climb out of the folder, a full path, a path into a subfolder and an empty name are dropped;
  // the one plain name stays.
  const std::vector<std::string> listed{"../outside", data / "../outside", "saves/ruvenna.json", "",
                                        "own.png"};
  SaveFileManager::Save("screenshot_file", listed, "ruvenna_Screenshot");
  EXPECT_THAT(DataManager::Instance().GetScreenshotFiles(), ElementsAre("own.png"));

  // Deletion must refuse such a name by itself too, since here it does not come through the
  // filtered list.
  DataManager::Instance().DeleteScreenshotFile("../outside");
  DataManager::Instance().ResetData();
  EXPECT_FALSE(exists(data / "own.png"));
  EXPECT_TRUE(exists(data / "../outside") && exists(data / "saves/ruvenna.json"));
}

TEST(World, AViewShowsWhatHasChangedElsewhere) {
  // lit needs the key got and the saw not used. lit-too is a list of alternatives, of which one is
  // enough. near can be tapped while lit holds and lit-too does not.
  StartedGame game(R"(
world: {lit: {got: key, notUsed: saw}, lit-too: [{clear: first}, {flag: second, holds: pear}]}
Room01:
  art: grid.svg
  children: {near: {over: spot-1, when: "lit !lit-too", EventButton: {}}}
)");
  // Waits a moment for the view to follow, then reads the pictures really drawn. Heights are
  // divided by ten and rounded, so 31 stands for about 310, and sorting makes the drawing order
  // irrelevant.
  const auto patchesShown = [&] {
    game.player.Wait(0.1);
    std::vector<int> rows;
    for (const Shape& shape : game.player.Device().screen.shown) {
      const auto* sprite = std::get_if<Shape::Sprite>(&shape.content);
      if (sprite && sprite->picture.Name().starts_with("patches/"))
        rows.push_back(std::lround(shape.transform.origin.y / 10));
    }
    std::ranges::sort(rows);
    return rows;
  };
  EXPECT_THAT(patchesShown(), IsEmpty());
  EXPECT_EQ(game.Hotspots(), "");
  game.Give({"key", "saw"});
  EXPECT_THAT(patchesShown(), ElementsAre(31));
  EXPECT_EQ(game.Hotspots(), "near");
  // A flag can hold an item: its status is then the item's number, here that of the pear. This
  // meets the second alternative of lit-too, so near disappears.
  DataManager::Instance().SaveFlagStatus(LogicFlags::LogicFlag002, static_cast<LogicStatus>(Item005));
  EXPECT_THAT(patchesShown(), ElementsAre(31, 65));
  EXPECT_EQ(game.Hotspots(), "");
  // Removing a carried item counts as using it, so lit goes out while lit-too stays.
  ItemManager::Instance().RemoveItem(Item003);
  EXPECT_THAT(patchesShown(), ElementsAre(65));
}

TEST(Texts, TablesAreParsedLineByLineAndTheCommonOneComesFirst) {
  Player player;
  const auto load = [](const std::string& table) {
    AssetManager::Instance().SetBundle(Package::Holding({{Package::TextEntry("English"), table}}));
    TextManager::Init("French");
  };
  // Lines may end in any of the three ways. A written \n becomes a line break, and a third column
  // is ignored. 18 already has a text in the common table, which wins over this one.
  load("101\tone\\ntwo\r\n102\tword\tignored\r18\thidden\n");
  EXPECT_EQ(TextManager::Get(101), "one\ntwo");
  EXPECT_EQ(TextManager::Get(102), "word");
  EXPECT_THAT(TextManager::Get(18), testing::AllOf(testing::Ne("hidden"), testing::Ne("")));
  EXPECT_EQ(TextManager::Get(103), "");

  EXPECT_THAT([&] { load("101\ta\n1x\tb"); },
              testing::ThrowsMessage<std::runtime_error>("1x is not integer."));
  // An empty line, a line without a tab and a repeated number each stop the loading. The rows
  // before the fault stay and those after it are not read, so 101 gives "a" and 102 nothing.
  for (const char* broken : {"101\ta\n\n102\tb", "101\ta\n103\n102\tb", "101\ta\n101\tc\n102\tb"}) {
    EXPECT_THROW(load(broken), std::runtime_error);
    EXPECT_EQ(TextManager::Get(101) + TextManager::Get(102), "a") << broken;
  }
}

TEST(Texts, TheFirstStartTakesTheDevicesLanguageAndSavesIt) {
  for (const auto& [device, chosen] : {std::pair{"Japanese", "Japanese"}, {"Unknown", "English"}}) {
    const char* language = device;
    Player player({.prepare = [&](Headless& headless) { headless.device.language = language; }});
    // The lambda refers to this variable, so the device can report another language at the
    // restart. English must still stand for the unknown device, which shows that the first choice
    // was saved.
    language = "Japanese";
    player.Restart();
    EXPECT_EQ(SaveFileManager::Load("selected_language", "selected_language", std::string()), chosen);
  }
}

class Lonely : public SingletonComponent<Lonely> {};
// Claims the place of Lonely without being one, which is what the type check has to catch.
class Impostor final : public SingletonComponent<Lonely> {};

TEST(Singleton, IsMadeWhenMissingAndAnyOtherDestroysItsObject) {
  Player player;
  Engine& engine = player.Program();
  EXPECT_FALSE(Lonely::Exists());
  const Lonely& first = Lonely::Instance();
  EXPECT_EQ(engine.FindByName("Lonely"), &first.Object());

  std::vector<std::weak_ptr<Component>> others;
  // Weak pointers show whether the components were destroyed without keeping them alive.
  const auto watch = [&](Component& made) { others.push_back(made.Weak()); };
  engine.CreateObject(std::make_unique<Lonely>(), watch);
  engine.CreateObject(std::make_unique<Impostor>(), watch);
  player.Settle();
  EXPECT_TRUE(others[0].expired() && others[1].expired());
  // The second Lonely goes without a word; just the component of the wrong type is reported.
  EXPECT_THAT(player.log.Take(LogLevel::Error), ElementsAre("Impostor is not assignable to Lonely."));

  engine.LoadScene(0);
  EXPECT_EQ(&Lonely::Instance(), &first);
}

}  // namespace
}  // namespace brockwen
