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

TEST_P(Game, WandererAlwaysReachesTheEndAndSeesEveryView) {
  std::set<std::string> unseen = ViewsOf(GetParam());
  for (unsigned seed = 1; seed <= FewestSeeds || (!unseen.empty() && seed <= MostSeeds); ++seed) {
    Wanderer wanderer(GetParam(), seed);
    try {
      wanderer.PlayToTheEnd();
    } catch (const ReplayError& error) {
      const auto path = ProgramFolder() / fmt::format("wanderer-{}-{}.txt", GetParam(), seed);
      UnsyncedDisk().Replace(path, wanderer.Script());
      const std::string& script = wanderer.Script();
      FAIL() << "seed " << seed << ": " << error.what() << "\nTo repeat it: brockwen-replay " << path.string()
             << "\nThat script ends:\n"
             << script.substr(script.size() < 600 ? 0 : script.find('\n', script.size() - 600));
    }
    for (const std::string& view : wanderer.VisitedViews()) unseen.erase(view);
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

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

}  // namespace
}  // namespace brockwen
