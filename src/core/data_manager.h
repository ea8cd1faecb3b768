#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "core/progress_types.h"
#include "core/singleton_component.h"
#include "engine/event.h"

namespace brockwen {

// The progress of the game whose scene is loaded. Every change is saved at once.
class DataManager final : public SceneSingleton<DataManager> {
 public:
  static constexpr char SAVE_KEY_DATA_CREATED[] = "is_data_created";
  static constexpr char SAVE_KEY_ITEM_BELONGING[] = "item_belonging";
  static constexpr char SAVE_KEY_ITEM_STATUS[] = "item_status";
  static constexpr char SAVE_KEY_FLAG_STATUS[] = "flag_status";
  static constexpr char SAVE_KEY_GAME_STARTED[] = "is_game_started";
  static constexpr char SAVE_KEY_IOS_REVIEW_COUNT[] = "show_ios_review_count";
  static constexpr char SAVE_KEY_SCREENSHOT[] = "screenshot_file";
  static constexpr std::size_t MostScreenshots = 4;

  void Load();
  void Save();
  // Back to the beginning, without screenshots. The started mark and the review count stay.
  void ResetData();

  void SaveGameStarted(bool isStarted);
  bool LoadGameStarted() const;
  void SaveReviewCount(int count);
  int LoadReviewCount() const;

  void SaveBelongingItem(int index, ItemTypes type);
  void SaveItemStatus(ItemTypes type, ItemStatus status);
  void SaveFlagStatus(LogicFlags flagType, LogicStatus status);

  ItemTypes GetBelongingItem(int index) const { return belongingItems.at(index); }
  LogicStatus GetFlagStatus(LogicFlags flagType) const;
  bool GotItem(ItemTypes type) const { return getItemStatus(type) != ItemStatus::None; }
  bool BelongItem(ItemTypes type) const { return getItemStatus(type) == ItemStatus::Belonging; }
  bool UsedItem(ItemTypes type) const { return getItemStatus(type) == ItemStatus::Used; }
  bool IsClearFlag(LogicFlags flagType) const { return GetFlagStatus(flagType) == LogicStatus::Clear; }

  // A lock returns its inputs to the start when it finds its flag's entry set: once for each entry into the
  // game.
  void ResetInput() { resetList.set(); }
  bool NeedReset(LogicFlags flagType) const { return resetList.test(static_cast<int>(flagType)); }
  void SaveInput(LogicFlags flagType) { resetList.reset(static_cast<int>(flagType)); }

  // Plain file names in the data folder, oldest first.
  std::vector<std::string> GetScreenshotFiles() const;
  // A fifth pushes the oldest out.
  void SaveScreenshotFile(const std::string& fileName);
  void DeleteScreenshotFile(const std::string& fileName);

  // Raised when the progress has been loaded, reset or changed.
  Event<> Changed;

 private:
  void OnStart() override;
  void MakeBarAgree();
  ItemStatus getItemStatus(ItemTypes type) const;
  void RemoveScreenshotFile();

  std::vector<ItemTypes> belongingItems;
  std::vector<ItemStatus> itemStatus;
  std::vector<LogicStatus> flagStatus;
  std::bitset<static_cast<int>(LogicFlags::Max)> resetList;
};

}  // namespace brockwen
