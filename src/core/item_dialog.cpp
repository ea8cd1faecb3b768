/*
 * Drives the zoomed view: the item it holds decides the picture and which hotspots are active, and
 * a game's steps compare it with the item selected in the bar. Replace changes the bar and the
 * progress through ItemManager first, and the view follows.
 */
#include "core/item_dialog.h"

#include "core/game_manager.h"
#include "core/item_manager.h"
#include "core/sound_manager.h"

namespace brockwen {

void ItemDialog::Read(Settings& settings) { settings.OwnUnlessSet("itemImage", itemImage); }

SceneObject* ItemDialog::ReadHotspot(Settings& settings, const std::string& key, Items serves) {
  SceneObject* object = nullptr;
  settings.Required(key, object);
  // The list is copied into a vector because the array behind an initializer_list does not outlive
  // the caller's expression.
  hotspots.push_back({object, serves});
  return object;
}

void ItemDialog::UpdateScreen() {
  // None leaves the last picture in place; only the hotspots change.
  if (ItemType != ItemTypes::None) itemImage->picture = ItemManager::Instance().GetItemImage(ItemType);
  for (const auto& [object, serves] : hotspots) object->SetActive(std::ranges::count(serves, ItemType) > 0);
}

void ItemDialog::SetItemType(ItemTypes newItemType) {
  ItemType = newItemType;
  UpdateScreen();
}

// For None this is true when nothing is selected.
bool ItemDialog::IsSelected(ItemTypes item) { return ItemManager::Instance().GetSelectedItem() == item; }

bool ItemDialog::HasPair(ItemTypes one, ItemTypes other) const {
  return (Shows(one) && IsSelected(other)) || (Shows(other) && IsSelected(one));
}

void ItemDialog::TurnOver(ItemTypes face, ItemTypes otherFace, const std::string& sound) {
  SoundManager::Play(sound);
  if (Shows(face) || Shows(otherFace)) SetItemType(Shows(face) ? otherFace : face);
}

void ItemDialog::Replace(Items taken, ItemTypes result, const std::string& sound) {
  SoundManager::Play(sound);
  // Taking out first frees the slots, so the result fits even if the bar was full.
  for (const ItemTypes item : taken) ItemManager::Instance().RemoveItem(item);
  ItemManager::Instance().AddItem(result);
  SetItemType(result);
}

bool ItemDialog::Join(ItemTypes one, ItemTypes other, ItemTypes result, const std::string& sound) {
  if (!HasPair(one, other)) return false;
  Replace({one, other}, result, sound);
  return true;
}

Routine ItemDialog::animeItem(const AnimeParam& frames) {
  co_await GameManager::Instance().DoAnime(*itemImage, frames, nullptr);
  // DoAnime ends with ShowUI, which brings commonUI back and lets the room behind the view take
  // input. Showing the item again turns both off.
  GameManager::Instance().ShowItemDialog(ItemType);
}

void ItemDialogCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  GameManager::Instance().HideItemDialog();
}

}  // namespace brockwen
