// The checks that every folder of content/games gets.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/asset_manager.h"
#include "core/game_manager.h"
#include "core/original_manager.h"
#include "core/room_manager.h"
#include "core/text_manager.h"
#include "engine/widgets/label.h"
#include "games/wanderer.h"
#include "replay/script.h"
#include "support/folders.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

using testing::HasSubstr;

#ifdef __SANITIZE_ADDRESS__
constexpr unsigned FewestSeeds = 1;
#else
constexpr unsigned FewestSeeds = 12;
#endif
constexpr unsigned MostSeeds = 40;

std::vector<std::string> Projects() {
  std::vector<std::string> projects;
  for (const auto& folder : pack::FilesIn(SourceFolder() / "content/games", ""))
    projects.push_back(folder.filename());
  return projects;
}

std::vector<HintStep> HintSteps() {
  return dynamic_cast<const HintTable&>(GameManager::Instance().OriginalManager()).Steps();
}

std::set<std::string> ViewsOf(const std::string& project) {
  Player player;
  player.Enter(project);
  std::set<std::string> views;
  player.Program().Root().ForEach([&](const SceneObject& object) {
    if (object.Find<Room>()) views.insert(object.name);
  });
  return views;
}

class Game : public testing::TestWithParam<std::string> {};

TEST_P(Game, WalkthroughMeetsEveryHintAndEndsWithTheClearMark) {
  const auto path = SourceFolder() / "content/games" / GetParam() / "walkthrough.txt";
  const std::string walkthrough = pack::ReadSource(path);
  {
    Player player;
    RunScript(player, walkthrough + "\nexpect cleared", path);
    for (const HintStep& step : HintSteps()) {
      const std::string line = fmt::format("\nexpect hint {}", step.hint);
      EXPECT_NE(walkthrough.find(line), walkthrough.npos) << "the walkthrough lacks" << line;
    }
  }
  EXPECT_NE(walkthrough.find("\nrestart"), walkthrough.npos) << "the walkthrough never restarts";
}

// Fails the test with a script that repeats the run, left under this name, when the wanderer does not reach
// the end.
void PlayToTheEnd(Wanderer& wanderer, const std::string& name) {
  try {
    wanderer.PlayToTheEnd();
  } catch (const ReplayError& error) {
    const auto path = ProgramFolder() / fmt::format("wanderer-{}.txt", name);
    UnsyncedDisk().Replace(path, wanderer.Script());
    const std::string& script = wanderer.Script();
    FAIL() << name << ": " << error.what() << "\nTo repeat it: brockwen-replay " << path.string()
           << "\nThat script ends:\n"
           << script.substr(script.size() < 600 ? 0 : script.find('\n', script.size() - 600));
  }
}

TEST_P(Game, WandererAlwaysReachesTheEndAndSeesEveryView) {
  std::set<std::string> unseen = ViewsOf(GetParam());
  for (unsigned seed = 1; seed <= FewestSeeds || (!unseen.empty() && seed <= MostSeeds); ++seed) {
    Wanderer wanderer(GetParam(), seed);
    wanderer.CheckPicturesBy(WorldCheck::OfGame(GetParam()));
    PlayToTheEnd(wanderer, fmt::format("{}-{}", GetParam(), seed));
    if (HasFatalFailure()) return;
    for (const std::string& view : wanderer.VisitedViews()) unseen.erase(view);
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

// One run each, for they play by rule rather than by chance.
void PlayBy(Strategy strategy, const std::string& project, const std::string& name) {
  Wanderer wanderer(project, 1, {}, strategy);
  wanderer.CheckPicturesBy(WorldCheck::OfGame(project));
  PlayToTheEnd(wanderer, fmt::format("{}-{}", project, name));
}

TEST_P(Game, HoarderReachesTheEnd) { PlayBy(Strategy::Hoarder, GetParam(), "hoarder"); }

TEST_P(Game, EagerSolverReachesTheEnd) { PlayBy(Strategy::EagerSolver, GetParam(), "eager"); }

TEST_P(Game, EveryHintHasATextThatFitsInBothLanguages) {
  Player player;
  player.Enter(GetParam());
  std::map<std::string, Label*> labels;
  player.Program().Root().ForEach(
      [&](const SceneObject& object) { labels[object.name] = object.Find<Label>(); });
  const auto check = [&](int id, Label& label) {
    label.SetText(TextManager::Get(id));
    EXPECT_NE(label.Text(), "") << id;
    EXPECT_TRUE(label.Fits()) << id << ": " << label.Text();
  };
  for (const char* language : {"English", "Japanese"}) {
    ASSERT_TRUE(AssetManager::Instance().GetTextAsset(language)) << language;
    TextManager::Init(language);
    for (const HintStep& step : HintSteps()) {
      check(step.hint, *labels.at("hintText"));
      if (step.answer) check(step.answer, *labels.at("answerText"));
    }
  }
}

TEST_P(Game, SceneHasTheMenusNamesAndEveryClassOfTheGame) {
  Player player;
  player.FindCell(GetParam());
  const std::vector<std::string> menuTexts = player.Texts();
  player.Enter(GetParam());
  EXPECT_EQ(GameManager::Instance().ProjectName(), GetParam());
  EXPECT_THAT(menuTexts, testing::Contains(GameManager::Instance().GameTitle()));
  EXPECT_THAT(GameManager::Instance().GameTitle(), testing::StrCaseEq(GetParam()));

  const auto code = std::ranges::find(AllGames(), GetParam(), &GameCode::projectName);
  ASSERT_NE(code, AllGames().end());
  ComponentTable own;
  code->addComponents(own);
  auto unplaced = own.Factories();
  player.Program().Root().ForEach([&](const SceneObject& object) {
    for (const auto& component : object.Components()) unplaced.erase(NameOf(typeid(*component.get())));
  });
  for (const auto& [name, factory] : unplaced) ADD_FAILURE() << name << " is not in the scene";
}

// A lock's close-up and the view that it opens into are one picture before and after, so they share a frame:
// else the lock seems to jump as it opens. A lock that steps back out, to a view that holds it, or through a
// door into another drawing, is free.
TEST_P(Game, ALockAndTheViewThatItOpensShareOneFrame) {
  const pack::Content content(SourceFolder() / "content", AllComponents());
  const pack::Compiled compiled = content.CompileGame(SourceFolder() / "content/games" / GetParam());
  const auto framesOf = [&](const std::string& view) {
    std::set<std::tuple<const void*, float, float, float>> frames;
    for (const auto& [name, look] : compiled.pictures) {
      if (name.starts_with(view + "/") && name.find('/', view.size() + 1) == name.npos) {
        frames.emplace(look.drawing.get(), look.area.x, look.area.y, look.area.width);
      }
    }
    return frames;
  };
  std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& object) {
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
      const nlohmann::json& settings = component["settings"];
      const bool lock = settings.contains("logicCheckButton") || settings.contains("orderButtons") ||
                        settings.contains("sortParams");
      if (!lock || !settings.contains("destinationRoom")) continue;
      const std::string shut = object["name"], open = settings["destinationRoom"];
      if (shut.starts_with(open + "_")) continue;
      EXPECT_EQ(framesOf(shut).size(), 1u) << shut << " has pictures of more than one frame";
      if (framesOf(shut).empty() || framesOf(open).empty() ||
          std::get<0>(*framesOf(shut).begin()) != std::get<0>(*framesOf(open).begin())) {
        continue;
      }
      EXPECT_EQ(framesOf(shut), framesOf(open))
          << shut << " and " << open << " are framed apart: " << testing::PrintToString(framesOf(shut))
          << " and " << testing::PrintToString(framesOf(open));
    }
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) visit(child);
  };
  visit(compiled.scene["root"]);
}

// A zoom comes closer. One that leads to a view framed about like its own seems to do nothing at all, and the
// player takes the view behind it for a dead one. The zoom's view is framed as most of its pictures are, for
// a picture may be cut from elsewhere; the view it leads to fails only if every one of its pictures is framed
// so, for frames that widen to show what a tap set going are fine. Two views that lead into each other are
// the two sides of one thing, turned over, and are free. A zoom to a frame wider than all of its view's steps
// back instead, and fails too.
TEST_P(Game, AZoomComesCloser) {
  const pack::Content content(SourceFolder() / "content", AllComponents());
  const pack::Compiled compiled = content.CompileGame(SourceFolder() / "content/games" / GetParam());
  using Frame = std::tuple<const void*, float, float, float>;  // drawing, left, top, width
  std::map<std::string, std::map<Frame, int>> counts;
  for (const auto& [name, look] : compiled.pictures) {
    // A control's picture, or one thing alone on a clear ground, is framed on its own.
    if (std::ranges::count(name, '/') != 1 || !look.element.empty()) continue;
    ++counts[name.substr(0, name.find('/'))][{look.drawing.get(), look.area.x, look.area.y, look.area.width}];
  }
  std::map<std::string, Frame> frames;
  for (const auto& [view, each] : counts) {
    frames[view] = std::ranges::max_element(each, {}, [](const auto& entry) { return entry.second; })->first;
  }
  std::set<std::pair<std::string, std::string>> zooms;
  std::function<void(const nlohmann::json&, std::string)> visit = [&](const nlohmann::json& object,
                                                                      std::string view) {
    if (frames.contains(object["name"])) view = object["name"];
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
      if (component["type"] != "ZoomButton" || view.empty()) continue;
      const nlohmann::json& settings = component["settings"];
      // A setting that stands alone is written bare.
      zooms.emplace(view, settings.is_string() ? settings : settings["destinationRoom"]);
    }
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) visit(child, view);
  };
  visit(compiled.scene["root"], "");

  for (const auto& [view, destination] : zooms) {
    if (zooms.contains({destination, view}) || !frames.contains(destination)) continue;
    const auto& [fromDrawing, fromX, fromY, fromWidth] = frames[view];
    const auto alike = [&](const auto& entry) {
      const auto& [toDrawing, toX, toY, toWidth] = entry.first;
      const float centreX = toX + toWidth / 2, centreY = toY + toWidth / 2;
      return fromDrawing == toDrawing && toWidth > 0.8f * fromWidth && toWidth < 1.25f * fromWidth &&
             centreX > fromX && centreX < fromX + fromWidth && centreY > fromY && centreY < fromY + fromWidth;
    };
    float widest = 0;
    for (const auto& [frame, count] : counts[view]) widest = std::max(widest, std::get<3>(frame));
    const auto wider = [&](const auto& entry) {
      return std::get<0>(entry.first) == fromDrawing && std::get<3>(entry.first) > 1.25f * widest;
    };
    const auto& [toDrawing, toX, toY, toWidth] = frames[destination];
    EXPECT_FALSE(std::ranges::all_of(counts[destination], alike))
        << view << " (" << fromWidth << " units wide at " << fromX << ", " << fromY << ") zooms into "
        << destination << ", which is framed about alike (" << toWidth << " at " << toX << ", " << toY << ")";
    EXPECT_FALSE(std::ranges::all_of(counts[destination], wider))
        << view << " (" << widest << " units wide at most) zooms into " << destination
        << ", which is framed wider (" << toWidth << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(All, Game, testing::ValuesIn(Projects()),
                         [](const auto& game) { return game.param; });

// Such a game has no package, so it cannot open; the menu says so and lets the player go on. The test game's
// program folder holds no package but its own, so every other stage stands for one whose game is not built,
// however many games are.
TEST(UnbuiltGame, EndsInTheErrorDialog) {
  const TestGame game("Room01: {art: grid.svg}");
  Player player(game.Setup());
  player.Tap(player.FindCell("nessaby"));
  EXPECT_THAT(player.log.Take(LogLevel::Warning),
              testing::ElementsAre(HasSubstr("(1/3)"), HasSubstr("(2/3)"), HasSubstr("(3/3)")));
  EXPECT_EQ(player.Program().SceneIndex(), 0);
  EXPECT_NE(player.Program().FindByName("errorDialog"), nullptr);
  EXPECT_EQ(player.Program().FindByName("loadingDialog"), nullptr);
  player.Tap("close");
  player.Enter(TestGame::Project);
}

// The key opens the door, but can be wasted on a chest when `keptByChest` is true.
std::string KeyAndChest(bool keptByChest) {
  return fmt::format(R"(
Room01:
  art: grid.svg
  GetRoom: {{getParam: {{ItemType: key, GetButton: key, BeforeSpriteName: plain, AfterSpriteName: plain}}}}
  children:
    key: {{over: spot-1, EventButton: item}}
    chest: {{over: spot-2, ItemUsedButton: {{item: key, removeItem: {}}}}}
    toDoor: {{over: spot-3, ZoomButton: Room01_01}}
Room01_01:
  art: grid.svg
  EndingRoom: {{useParam: {{ItemType: key, UseButton: door, BeforeSpriteName: plain, AfterSpriteName: plain}}}}
  children:
    door: {{over: spot-5, EventButton: key}}
)",
                     keptByChest);
}

TEST(Wanderer, CatchesAPlantedDeadEnd) {
  const auto firstFailure = [](const TestGame& game) -> std::string {
    try {
      for (unsigned seed = 1; seed <= 6; ++seed)
        Wanderer(TestGame::Project, seed, game.Setup()).PlayToTheEnd();
    } catch (const ReplayError& error) {
      return error.what();
    }
    return "";
  };
  EXPECT_EQ(firstFailure(TestGame(KeyAndChest(false))), "");
  EXPECT_THAT(firstFailure(TestGame(KeyAndChest(true))), HasSubstr("a dead end"));
}

// Seven items lie about, and one of them, the key, opens the door. Unless `allAtOnce`, the key shows only
// once the coin is used, so that the bar never needs a seventh slot.
std::string SevenItems(bool allAtOnce) {
  std::string views = fmt::format(R"(
world:
  coin-used: {{used: coin}}
Room01:
  art: grid.svg
  children:
    slot: {{over: spot-8, when: "!coin-used", ItemUsedButton: {{item: coin}}}}
    toKey: {{over: spot-7, {}ZoomButton: Room01_07}}
    toDoor: {{over: spot-9, ZoomButton: Room01_08}}
    to1..6: {{over: spot-$n, ZoomButton: Room01_0$n}}
Room01_08:
  art: grid.svg
  EndingRoom: {{useParam: {{ItemType: key, UseButton: door, BeforeSpriteName: plain, AfterSpriteName: plain}}}}
  children:
    door: {{over: spot-5, EventButton: key}}
)",
                                  allAtOnce ? "" : "when: coin-used, ");
  // None of them is changed in the zoomed view.
  const char* items[] = {"coin", "saw", "gem", "bell", "cup", "hat", "key"};
  for (int i = 0; i < 7; ++i) {
    views += fmt::format(R"(
Room01_0{}:
  art: grid.svg
  GetRoom: {{getParam: {{ItemType: {}, GetButton: item, BeforeSpriteName: plain, AfterSpriteName: plain}}}}
  children:
    item: {{over: spot-5, EventButton: item}}
)",
                         i + 1, items[i]);
  }
  return views;
}

// The key lies on a shelf that shows once the coin is used, and opens the door behind a lock of two dials.
// With `hidesShelf`, the open lock hides the shelf, which strands the key for whoever solves the lock first.
std::string ShelfBehindLock(bool hidesShelf) {
  return fmt::format(R"(
world:
  coin-used: {{used: coin}}
  opened: {{clear: solved}}
  shelf-shows: [{{used: coin{}}}]
Room01:
  art: grid.svg
  GetRoom: {{getParam: {{ItemType: coin, GetButton: coin, BeforeSpriteName: plain, AfterSpriteName: plain}}}}
  children:
    coin: {{over: spot-1, EventButton: item}}
    slot: {{over: spot-8, when: "!coin-used", ItemUsedButton: {{item: coin}}}}
    toLock: {{over: spot-2, when: "!opened", ZoomButton: Room01_01}}
    toShelf: {{over: spot-3, when: shelf-shows, ZoomButton: Room01_02}}
    toDoor: {{over: spot-4, when: opened, ZoomButton: Room01_03}}
Room01_01:
  art: grid.svg
  MoveAfterLogicRoom: {{logicSpriteName: plain, logicCheckButton: check, destinationRoom: Room01}}
  children:
    dial1..2: {{over: spot-$n, Label: {{size: 72}}, LetterLogicButton: {{letters: [0..9]}}}}
    check: {{over: spot-5, LogicCheckBaseButton: {{logicFlag: solved, buttons: [dial1..2], answers: [3, 1]}}}}
Room01_02:
  art: grid.svg
  GetRoom: {{getParam: {{ItemType: key, GetButton: key, BeforeSpriteName: plain, AfterSpriteName: plain}}}}
  children:
    key: {{over: spot-5, EventButton: item}}
Room01_03:
  art: grid.svg
  EndingRoom: {{useParam: {{ItemType: key, UseButton: door, BeforeSpriteName: plain, AfterSpriteName: plain}}}}
  children:
    door: {{over: spot-5, EventButton: key}}
)",
                     hidesShelf ? ", notClear: solved" : "");
}

// The key is taken in frames of a second. With `late`, it reaches the bar only after them.
std::string KeyInFrames(bool late) {
  return fmt::format(R"(
Room01:
  art: grid.svg
  {}:
    getParam:
      {{ItemType: key, GetButton: key, BeforeSpriteName: plain, AfterSpriteName: plain,
       AnimeParams: {{SpriteNames: [plain], Duration: 1}}}}
  children:
    key: {{over: spot-1, EventButton: item}}
    toDoor: {{over: spot-3, ZoomButton: Room01_01}}
Room01_01:
  art: grid.svg
  EndingRoom: {{useParam: {{ItemType: key, UseButton: door, BeforeSpriteName: plain, AfterSpriteName: plain}}}}
  children:
    door: {{over: spot-5, EventButton: key}}
)",
                     late ? "TestLateGetRoom" : "GetRoom");
}

// The first spot lights up once the key is taken; with `wrongPictures`, the view shows it the other way
// round.
std::string LitOnceTaken(bool wrongPictures) {
  return fmt::format(R"(
world:
  lit: {{got: key}}
Room01:
  art: grid.svg
  GetRoom: {{getParam: {{ItemType: key, GetButton: key, BeforeSpriteName: {}, AfterSpriteName: {}}}}}
  pictures: {{dark: [], bright: [lit]}}
  children:
    key: {{over: spot-5, EventButton: item}}
    toDoor: {{over: spot-3, ZoomButton: Room01_01}}
Room01_01:
  art: grid.svg
  EndingRoom: {{useParam: {{ItemType: key, UseButton: door, BeforeSpriteName: plain, AfterSpriteName: plain}}}}
  children:
    door: {{over: spot-5, EventButton: key}}
)",
                     wrongPictures ? "bright" : "dark", wrongPictures ? "dark" : "bright");
}

// Each strategy and check finds its planted fault at the first try, and passes the same game without it.
TEST(Wanderer, FindsEachPlantedFault) {
  const struct {
    Strategy strategy;
    std::string (*game)(bool);
    const char* fault;
  } cases[] = {
      {Strategy::Hoarder, SevenItems, "The bar is full"},
      {Strategy::EagerSolver, ShelfBehindLock, "a dead end"},
      {Strategy::Random, KeyInFrames, "changed the progress after its frames"},
      {Strategy::Random, LitOnceTaken,
       "Room01 shows Room01/bright, but in the world lit is off, as Room01/dark shows"},
  };
  for (const auto& each : cases) {
    for (const bool faulty : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", faulty ? "with " : "without ", each.fault));
      const TestGame game(each.game(faulty));
      Wanderer wanderer(TestGame::Project, 1, game.Setup(), each.strategy);
      wanderer.CheckPicturesBy(std::make_shared<WorldCheck>(game.Compiled()));
      std::string found;
      try {
        wanderer.PlayToTheEnd();
      } catch (const ReplayError& error) {
        found = error.what();
      }
      if (faulty) {
        EXPECT_THAT(found, HasSubstr(each.fault));
      } else {
        EXPECT_EQ(found, "");
      }
    }
  }
}

}  // namespace
}  // namespace brockwen
