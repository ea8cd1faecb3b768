/*
 * Runs a game scene from its root: opens and closes the game, shows its dialogs and plays frame
 * animations. The scene starts hidden, and ShowGame then rebuilds the bar from the saved progress,
 * marks the locks for a reset and starts the room. HideUI and ShowUI switch the whole interface,
 * while the item view switches only a part of it, so code that mixes the two must restore the view
 * last. Items and flags are not kept here but read from DataManager.
 */
#include "core/game_manager.h"

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/escape_game_utils.h"
#include "core/item_dialog.h"
#include "core/item_manager.h"
#include "core/original_manager.h"
#include "core/room_manager.h"
#include "core/save_file_manager.h"
#include "core/sound_manager.h"
#include "engine/engine.h"

namespace brockwen {

void GameManager::Read(Settings& settings) {
  settings.Required("gameTitle", gameTitle);
  settings.Required("projectName", projectName);
  settings.Required("originalManager", originalManager);
  settings.Required("game", game);
  settings.Required("commonUI", commonUI);
  settings.Required("itemUI", itemUI);
  settings.Required("gameCanvasGroup", gameCanvasGroup);
  settings.Required("itemDialogCanvasGroup", itemDialogCanvasGroup);
  settings.Required("itemDialog", itemDialog);
  settings.Required("hintDialog", hintDialog);
  settings.Required("clearDialog", clearDialog);
  settings.Required("helpDialog", helpDialog);
  settings.Optional("reviewDialog", reviewDialog);
  // ShowItemDialog uses the result of this search without a test, so a scene without the component
  // has to be caught here.
  settings.Check(
      "itemDialog", [this] { return itemDialog->FindBelow<ItemDialog>() != nullptr; },
      "the game's `itemView` needs its ItemDialog");
}

void GameManager::Offer(Operations& operations) {
  operations["ShowHintDialog"] = [this] { ShowHintDialog(); };
  operations["HideHintDialog"] = [this] { HideHintDialog(); };
  operations["ShowHelpDialog"] = [this] { ShowHelpDialog(); };
  operations["HideHelpDialog"] = [this] { HideHelpDialog(); };
  operations["HideClearDialog"] = [this] { HideClearDialog(); };
  operations["ShowReviewDialog"] = [this] { ShowReviewDialog(); };
  operations["HideReviewDialog"] = [this] { HideReviewDialog(); };
}

void GameManager::ShowGame() {
  game->SetActive(true);
  ShowUI();
  HideItemDialog();
  for (SceneObject* dialog : {hintDialog, clearDialog, reviewDialog, helpDialog}) SetShown(dialog, false);
  // Sets the entry of every flag, so that each lock returns its dials to the start at its next
  // ResetInput.
  DataManager::Instance().ResetInput();
  ItemManager::Instance().ResetItemButtons();
  RoomManager::Instance().InitRoom();
}

void GameManager::HideGame() {
  game->SetActive(false);
  RoomManager::Instance().MoveTitle();
}

void GameManager::EndGame() {
  SoundManager::Play("correct");
  // The mark goes under this game's title into the file that all games share, before the dialog
  // appears.
  SaveFileManager::Save(gameTitle, true, ClearMarksFile);
  ShowClearDialog();
}

// The two canvas groups stay visible and only stop taking input, so a room or an open item can
// still show its frames while the interface is away.
void GameManager::SetUIShown(bool shown) {
  commonUI->SetActive(shown);
  itemUI->SetActive(shown);
  gameCanvasGroup->SetTakesInput(shown);
  itemDialogCanvasGroup->SetTakesInput(shown);
}

// The item is set before the view becomes active, so the view never opens with the previous one.
// itemUI is left on: the bar must still take taps for a second item to be selected and joined with
// the open one.
void GameManager::ShowItemDialog(ItemTypes itemType) {
  itemDialog->FindBelow<ItemDialog>()->SetItemType(itemType);
  itemDialog->SetActive(true);
  commonUI->SetActive(false);
  gameCanvasGroup->SetTakesInput(false);
}

void GameManager::HideItemDialog() {
  itemDialog->SetActive(false);
  // Clears the selected slot as well as the zoomed one, so after closing the view no item is
  // selected.
  ItemManager::Instance().ResetItemStatus();
  commonUI->SetActive(true);
  gameCanvasGroup->SetTakesInput(true);
}

// Without frames the interface is not touched. The image and the parameters are references held
// across the waits, so both must outlive the routine.
Routine GameManager::DoAnime(Image& image, const AnimeParam& animeParams, SceneObject* inputUI) {
  if (animeParams.Exists()) {
    HideUI();
    SetShown(inputUI, false);
    co_await DoAnimeWithoutHide(image, animeParams);
    ShowUI();
  }
  Engine::Current().platform.screen.ReleaseUnusedPictures();
}

Routine GameManager::DoAnimeWithoutHide(Image& image, const AnimeParam& animeParams) {
  // When sounds or durations are given they need an entry for each frame, since at() throws on a
  // shorter list.
  const auto& [names, duration, durations, sounds] = animeParams;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!sounds.empty()) SoundManager::Play(sounds.at(i));
    image.picture = AssetManager::Instance().GetSprite(names[i]);
    // Durations win over the single duration: with 0.5 and the list 0.2, 1 the two frames last 0.2
    // and 1 seconds, and with no list 0.5 each.
    const float seconds = durations.empty() ? duration : durations.at(i);
    co_await GameSeconds(seconds);
  }
}

// Stays true after the item has been used and has left the bar.
bool GameManager::GotItem(const GetParam& param) const {
  return DataManager::Instance().GotItem(param.ItemType);
}

// An item becomes Used only when it leaves the bar. A use that has its own flag is judged by that
// flag alone, whatever the item's status.
bool GameManager::WasItemUsed(const UseParam& param) const {
  const DataManager& data = DataManager::Instance();
  return param.UsedFlag == LogicFlags::None ? data.UsedItem(param.ItemType)
                                            : data.IsClearFlag(param.UsedFlag);
}

}  // namespace brockwen
