/*
 * Runs a puzzle in which items are laid on plates until each plate holds its own. What lies on a
 * plate is kept in that plate's flag through the socket functions, while `logicFlag` tells that
 * the whole is solved. A tap finds its plate, swaps the item, and then compares all the plates
 * with `answers`; a match saves the flag and starts the animation, any other change is redrawn.
 * The plates, `answers` and each plate's ItemSprites go together by index, which Read checks by
 * their sizes.
 */
#include "rooms/sort_rooms.h"

#include "core/asset_manager.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"
#include "rooms/socket.h"

namespace brockwen {

void SortRoom::Read(Settings& settings) {
  settings.Required("defaultSprite", defaultSprite);
  settings.Required("sortParams", sortParams);
  settings.Required("logicFlag", logicFlag);
  settings.Required("answers", answers);
  settings.Optional("animeParam", animeParam);
  settings.Check(
      "answers", [this] { return answers.size() == sortParams.size(); }, "give one for each plate");
  settings.Check(
      "answers", [this] { return std::ranges::count(answers, ItemTypes::Item001) == 0; },
      "Item001 cannot lie on a plate, for its number means empty");
  // ShowItem uses an item's place in `answers` as the index into ItemSprites, so a shorter list
  // would be read past its end.
  const auto showsEachAnswer = [this](const SortParam& plate) {
    return plate.ItemSprites.size() == answers.size();
  };
  settings.Check(
      "sortParams", [this, showsEachAnswer] { return std::ranges::all_of(sortParams, showsEachAnswer); },
      "each plate needs one of ItemSprites for each answer");
}

void SortRoom::OnActivate() {
  UpdateScreen();
  for (const SortParam& plate : sortParams) AddClickHandler(plate.SortButton, &SortRoom::OnSortClicked);
}

void SortRoom::UpdateScreen() {
  SetPicture(defaultSprite);
  for (const SortParam& plate : sortParams) {
    ShowItem(ItemInSocket(plate.SortLogicFlag), *plate.ItemImage, plate.ItemSprites);
    SetShown(plate.SortButton, !Clear(logicFlag));
  }
}

void SortRoom::OnSortClicked(EventButton& eventButton) {
  for (const SortParam& plate : sortParams) {
    if (plate.SortButton == &eventButton) OnPlateClicked(plate.SortLogicFlag, eventButton);
  }
}

void SortRoom::OnPlateClicked(LogicFlags flag, EventButton& eventButton) {
  // All of `answers` is passed as fitting, so an item can be laid on a wrong plate too; only the
  // comparison below tells right from wrong.
  const bool changed = TapSocket(flag, answers);
  const auto lyingOn = [](const SortParam& plate) { return ItemInSocket(plate.SortLogicFlag); };
  // Plate i must hold `answers[i]`: with answers A, B, C, the plates holding A, C, B do not solve
  // it.
  if (std::ranges::equal(sortParams, answers, {}, lyingOn)) {
    SoundManager::Play("correct");
    DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
    Correct();
    Animate(animeParam);
  } else if (changed) {
    SoundManager::Play(eventButton.ClickSound());
    UpdateScreen();
  }
}

void SortRoom::ShowItem(ItemTypes lying, Image& image, const std::vector<SpriteName>& sprites) {
  // The sprite is chosen by the item and not by the plate: with answers A, B, C, a plate on which
  // C lies shows its ItemSprites[2]. An item that is not among the answers, as when the plate is
  // empty, hides the image.
  const auto answer = std::ranges::find(answers, lying);
  SetShown(&image, answer != answers.end());
  if (answer != answers.end())
    image.picture = AssetManager::Instance().GetSprite(sprites[answer - answers.begin()]);
}

void SortRoom::DisableSort() {
  for (const SortParam& plate : sortParams) {
    SetShown(plate.SortButton, false);
    SetShown(plate.ItemImage, false);
  }
}

void GetAfterSortRoom::Read(Settings& settings) {
  SortRoom::Read(settings);
  settings.Required("getParam", getParam);
  settings.RequireFields("getParam", {"BeforeSpriteName", "AfterSpriteName"});
}

void GetAfterSortRoom::OnActivate() {
  SortRoom::OnActivate();
  AddClickHandler(getParam.GetButton, &GetAfterSortRoom::GetItem);
}

void GetAfterSortRoom::UpdateScreen() {
  const bool solved = Clear(logicFlag);
  // Once solved, the base is not called, for it would show the items on the plates again.
  if (solved) {
    DisableSort();
  } else {
    SortRoom::UpdateScreen();
  }
  const SpriteName& shown = SetPicture({{!solved, defaultSprite}, {Done(getParam), getParam.AfterSpriteName}},
                                       getParam.BeforeSpriteName);
  // The button goes with the picture in which the item still lies, so BeforeSpriteName must differ
  // from the other two names.
  SetShown(getParam.GetButton, shown == getParam.BeforeSpriteName);
}

void MoveAfterSortRoom::Read(Settings& settings) {
  SortRoom::Read(settings);
  settings.Required("destinationRoom", destinationRoom);
}

}  // namespace brockwen
