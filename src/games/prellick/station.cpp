// The station on the railway table, where the goods go onto their platforms, and the toy town's gate.

#include <algorithm>

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"
#include "engine/component_table.h"
#include "games/prellick/prellick.h"
#include "games/prellick/train_run.h"
#include "rooms/logic_rooms.h"
#include "rooms/socket.h"

namespace brockwen::prellick {
namespace {

// The platforms. The right goods on each send the train round, and it brings the star back to the station.
class Prellick_04_03_Manager final : public BaseRoom {
  // Used both as the number of platforms and as the index of the empty plate's picture, which
  // comes after the three answers at 0, 1 and 2. A fourth platform would move that picture to 4.
  static constexpr int EmptyPlate = 3;

  void Read(Settings& settings) override {
    settings.Required("beforeSprite", beforeSprite);
    settings.Required("itemOnSprite", itemOnSprite);
    settings.Required("itemOffSprite", itemOffSprite);
    settings.Required("animeSprites", animeSprites);
    settings.Required("trainImage", trainImage);
    settings.Required("getStarParam", getStarParam);
    settings.Required("logicFlag", logicFlag);
    settings.Required("sortParams", sortParams);
    settings.Required("answers", answers);
    settings.Required("trainButton", trainButton);
    // With unequal lengths the comparison in OnPlateClicked could never succeed, and the puzzle
    // could not be solved.
    settings.Check(
        "answers", [this] { return answers.size() == sortParams.size(); }, "give one for each plate");
    // An empty plate would otherwise pass for one holding that answer, both in its picture and in
    // the comparison.
    settings.Check(
        "answers", [this] { return std::ranges::count(answers, ItemTypes::Item001) == 0; },
        "Item001 cannot lie on a plate, for its number means empty");
    // Four pictures, at 0 to 3, cover each position ShowItem can work out, so its index stays in
    // range.
    const auto showsEachAnswerAndEmpty = [](const SortParam& plate) {
      return plate.ItemSprites.size() == EmptyPlate + 1;
    };
    settings.Check(
        "sortParams",
        [this, showsEachAnswerAndEmpty] { return std::ranges::all_of(sortParams, showsEachAnswerAndEmpty); },
        "each plate needs four ItemSprites: one for each answer, and last the empty plate");
    settings.Check(
        "answers", [this] { return answers.size() == EmptyPlate; }, "there are three platforms");
  }

  void OnActivate() override {
    BaseRoom::OnActivate();
    AddClickHandler(getStarParam.GetButton, &Prellick_04_03_Manager::GetYabbernStar);
    for (const SortParam& plate : sortParams)
      AddClickHandler(plate.SortButton, &Prellick_04_03_Manager::OnSortClicked);
  }

  void UpdateScreen() override {
    const bool solved = Clear(logicFlag);
    // The star's absence is tested first, since solved alone also holds once it has been taken.
    const SpriteName& shown =
        SetPicture({{solved && Done(getStarParam), itemOffSprite}, {solved, itemOnSprite}}, beforeSprite);
    SetShown(trainButton, shown == beforeSprite);
    SetShown(getStarParam.GetButton, shown == itemOnSprite);
    SetShown(trainImage, false);
    for (const SortParam& plate : sortParams) {
      ShowItem(ItemInSocket(plate.SortLogicFlag), *plate.ItemImage, plate.ItemSprites);
      SetShown(plate.SortButton, !solved);
    }
  }

  void GetYabbernStar(EventButton& tapped) { ClickGetButton(getStarParam, tapped); }

  void OnSortClicked(EventButton& tapped) {
    // The buttons share this handler, so the plate is found by the address of the button tapped.
    // Each plate therefore needs a button of its own.
    for (const SortParam& plate : sortParams) {
      if (plate.SortButton == &tapped) OnPlateClicked(plate.SortLogicFlag, tapped);
    }
  }

  // Once the platforms are right, they stay so: the train is on its way.
  void OnPlateClicked(LogicFlags flag, EventButton& tapped) {
    if (Clear(logicFlag)) return;
    const bool changed = TapSocket(flag, answers);
    const auto lyingOn = [](const SortParam& plate) { return ItemInSocket(plate.SortLogicFlag); };
    // Compares plate by plate in order, with lyingOn turning each plate into the item on it. The
    // right goods on the wrong platforms do not count: answers A, B, C against A, C, B fails at
    // the second.
    if (std::ranges::equal(sortParams, answers, {}, lyingOn)) {
      SoundManager::Play("correct");
      DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
      // The plates are redrawn and locked by hand. With the flag already clear, UpdateScreen would
      // show the star at the station before the train has brought it; AnimeTrain calls it after
      // the run.
      for (const SortParam& plate : sortParams) {
        ShowItem(ItemInSocket(plate.SortLogicFlag), *plate.ItemImage, plate.ItemSprites);
        SetShown(plate.SortButton, false);
      }
      StartRoutine(AnimeTrain());
    } else if (changed) {
      SoundManager::Play(tapped.ClickSound());
      UpdateScreen();
    }
  }

  // The picture of the goods on the plate, or of the empty plate. The image itself always shows.
  void ShowItem(ItemTypes lying, Image& image, const std::vector<SpriteName>& sprites) {
    const auto answer = std::ranges::find(answers, lying);
    // The second answer gives position 1 and so the second picture. An item that is not among the
    // answers gives 3, and is drawn as an empty plate.
    const auto position = answer == answers.end() ? EmptyPlate : answer - answers.begin();
    image.picture = AssetManager::Instance().GetSprite(sprites[position]);
  }

  Routine AnimeTrain() {
    // Hidden here because the redraw that would hide it comes only after the run.
    SetShown(trainButton, false);
    co_await RunTrain(RoomImage(), *trainImage, animeSprites, 1, 3);
    UpdateScreen();
  }

  SpriteName beforeSprite;
  SpriteName itemOnSprite;
  SpriteName itemOffSprite;
  std::vector<SpriteName> animeSprites;
  Image* trainImage = nullptr;
  GetParam getStarParam;
  LogicFlags logicFlag = LogicFlags::None;
  std::vector<SortParam> sortParams;
  std::vector<ItemTypes> answers;
  SceneObject* trainButton = nullptr;
};

// The toy town's gate, which takes the stencil's reading, and the stencil with it.
class Prellick_07_01_Manager final : public MoveAfterLogicRoom {
  // Takes the stencil out of the bar before the base class goes on, so it is gone whatever
  // follows. The hint table has a step that waits for the stencil to be used.
  void Correct() override {
    ItemManager::Instance().RemoveItem(Stencil);
    MoveAfterLogicRoom::Correct();
  }
};

}  // namespace

void AddStationViews(ComponentTable& table) { table.Add<Prellick_04_03_Manager, Prellick_07_01_Manager>(); }

}  // namespace brockwen::prellick
