#pragma once

#include <initializer_list>
#include <vector>

#include "core/params.h"

namespace brockwen {

// The zoomed view of an item. A game derives its own, names its hotspots in Read, and offers operations that
// are made of the steps below.
class ItemDialog : public Component {
 public:
  void Read(Settings& settings) override;

  // The item's picture, and the hotspots that serve it.
  virtual void UpdateScreen();
  void SetItemType(ItemTypes newItemType);

 protected:
  using Items = std::initializer_list<ItemTypes>;

  void OnActivate() override { UpdateScreen(); }

  // A required setting: a hotspot that shows exactly while the view shows one of these items.
  SceneObject* ReadHotspot(Settings& settings, const std::string& key, Items serves);

  bool Shows(ItemTypes item) const { return ItemType == item; }
  static bool IsSelected(ItemTypes item);
  // Whether one of the two is in the view and the other selected in the bar.
  bool HasPair(ItemTypes one, ItemTypes other) const;

  // Shows the other face. The bar does not change.
  void TurnOver(ItemTypes face, ItemTypes otherFace, const std::string& sound = "item");
  // Takes items out of the bar, then puts one in and shows it.
  void Replace(Items taken, ItemTypes result, const std::string& sound = "item");
  // Replaces both parts when HasPair, and tells whether it did.
  bool Join(ItemTypes one, ItemTypes other, ItemTypes result, const std::string& sound = "item");
  // Plays the frames with the interface hidden, and then shows the view's item again. After Replace it makes
  // an animated change that is safe on disk before the first frame.
  Routine animeItem(const AnimeParam& frames);

  Image* itemImage = nullptr;
  ItemTypes ItemType = ItemTypes::None;

 private:
  struct Hotspot {
    SceneObject* object;
    std::vector<ItemTypes> serves;
  };

  std::vector<Hotspot> hotspots;
};

class ItemDialogCloseButton final : public Button {
 public:
  void OnClicked() override;
};

}  // namespace brockwen
