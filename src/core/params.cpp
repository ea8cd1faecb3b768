/*
 * Fills the records from a scene's settings and makes the scene's objects match the progress. Show
 * asks the Done of its record, which puts the question to GameManager or DataManager, and sets the
 * objects by the answer. The records keep no progress of their own, so Show has to run again after
 * a change before the screen follows.
 */
#include "core/params.h"

#include "core/data_manager.h"
#include "core/game_manager.h"

namespace brockwen {
namespace {

// A template, since the records share these field names but no base class.
template <class Param>
void ReadBeforeAndAfter(Settings& settings, Param& param) {
  settings.Optional("BeforeSpriteName", param.BeforeSpriteName);
  settings.Optional("AfterSpriteName", param.AfterSpriteName);
  settings.Optional("BeforeUI", param.BeforeUI);
  settings.Optional("AfterUI", param.AfterUI);
}

// The type of the record picks the Done overload. BeforeUI and AfterUI get opposite values, so a
// scene that sets both sees one of them at a time.
template <class Param>
void ShowBeforeOrAfter(const Param& param) {
  SetShown(param.BeforeUI, !Done(param));
  SetShown(param.AfterUI, Done(param));
}

}  // namespace

bool Done(const GetParam& param) { return GameManager::Instance().GotItem(param); }
bool Done(const UseParam& param) { return GameManager::Instance().WasItemUsed(param); }
bool Done(const LogicParam& param) { return DataManager::Instance().IsClearFlag(param.LogicFlag); }

void AnimeParam::Read(Settings& settings) {
  settings.Required("SpriteNames", SpriteNames);
  settings.Optional("Duration", Duration);
  settings.Optional("CustomDurations", CustomDurations);
  settings.Optional("CustomSoundNames", CustomSoundNames);
  // Three frames pass with a Duration of 0.2 and no list, or with a list of three; a list of two
  // fails. Without frames a Duration of 0 passes, as there is nothing to time.
  settings.Check(
      "CustomDurations",
      [this] {
        return CustomDurations.empty() ? Duration > 0 || !Exists()
                                       : CustomDurations.size() == SpriteNames.size();
      },
      "give one for each frame, or a Duration for all");
  settings.Check(
      "CustomSoundNames",
      [this] { return CustomSoundNames.empty() || CustomSoundNames.size() == SpriteNames.size(); },
      "give one for each frame, \"\" for silence");
}

void GetParam::Read(Settings& settings) {
  settings.Required("ItemType", ItemType);
  settings.Optional("GetButton", GetButton);
  settings.Optional("AnimeParams", AnimeParams);
  ReadBeforeAndAfter(settings, *this);
}

// The button goes once the item is taken, so the same take is not offered twice.
void GetParam::Show() const {
  SetShown(GetButton, !Done(*this));
  ShowBeforeOrAfter(*this);
}

void UseParam::Read(Settings& settings) {
  settings.Required("ItemType", ItemType);
  settings.Optional("UseButton", UseButton);
  settings.Optional("RemoveItem", RemoveItem);
  settings.Optional("UsedFlag", UsedFlag);
  settings.Optional("ItemGotAfterUsed", ItemGotAfterUsed);
  settings.Optional("AnimeParams", AnimeParams);
  ReadBeforeAndAfter(settings, *this);
}

void UseParam::Show() const {
  SetShown(UseButton, !Done(*this));
  ShowBeforeOrAfter(*this);
}

void LogicParam::Read(Settings& settings) {
  settings.Required("LogicFlag", LogicFlag);
  ReadBeforeAndAfter(settings, *this);
}

// Treats both objects alike, whatever Done says. After SetEnable(true) both are shown until Show
// picks one again.
void LogicParam::SetEnable(bool enable) const {
  SetShown(BeforeUI, enable);
  SetShown(AfterUI, enable);
}

void LogicParam::Show() const { ShowBeforeOrAfter(*this); }

void SortParam::Read(Settings& settings) {
  settings.Required("SortButton", SortButton);
  settings.Required("ItemImage", ItemImage);
  settings.Required("ItemSprites", ItemSprites);
  settings.Required("SortLogicFlag", SortLogicFlag);
}

}  // namespace brockwen
