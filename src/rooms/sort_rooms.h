#pragma once

#include "rooms/base_room.h"

namespace brockwen {

// Plates on which items are laid, and taken back, until each holds its own.
class SortRoom : public BaseRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  void OnAnimeStart() override { DisableSort(); }
  virtual void OnSortClicked(EventButton& eventButton);
  virtual void OnPlateClicked(LogicFlags flag, EventButton& eventButton);
  virtual void Correct() {}
  virtual void ShowItem(ItemTypes lying, Image& image, const std::vector<SpriteName>& sprites);
  virtual void DisableSort();

  SpriteName defaultSprite;
  std::vector<SortParam> sortParams;
  LogicFlags logicFlag = LogicFlags::None;
  std::vector<ItemTypes> answers;
  AnimeParam animeParam;
};

// Once solved, the plates make way for a prize.
class GetAfterSortRoom : public SortRoom {
 protected:
  void Read(Settings& settings) override;
  void OnActivate() override;
  void UpdateScreen() override;
  virtual void GetItem(EventButton& eventButton) { ClickGetButton(getParam, eventButton); }

  GetParam getParam;
};

class MoveAfterSortRoom : public SortRoom {
 protected:
  void Read(Settings& settings) override;
  void OnAnimeEnd() override { MoveTo(destinationRoom); }

  Room* destinationRoom = nullptr;
};

}  // namespace brockwen
