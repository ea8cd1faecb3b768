/*
 * Keeps one game's progress in memory: the item bar, the state of each item and the flags. Changes
 * are written to that game's save file as they are made, and Changed is raised when items' states
 * or flags change. Load has to run before the other methods can change entries, since it gives the
 * lists their length. It repairs damaged lists and makes bar and item states agree before anyone
 * is told. The list of screenshots is kept in a file of its own and read afresh for each use.
 */
#include "core/data_manager.h"

#include <optional>

#include "core/game_manager.h"
#include "core/item_manager.h"
#include "core/save_file_manager.h"
#include "engine/engine.h"
#include "engine/guarded.h"

namespace brockwen {
namespace {

constexpr std::size_t ItemCount = static_cast<int>(ItemTypes::MAX);
constexpr std::size_t FlagCount = static_cast<int>(LogicFlags::Max);
constexpr int FirstReviewCount = 7;

const std::string& GameFile() { return GameManager::Instance().ProjectName(); }
std::string ScreenshotListFile() { return GameFile() + "_Screenshot"; }

// Keeps what is sound, and fills the rest with None. An entry that is no number spoils only itself.
template <class T, class IsSound>
std::vector<T> LoadList(const char* key, std::size_t length, IsSound isSound) {
  const auto stored = SaveFileManager::LoadOr(key, GameFile(), std::vector<std::optional<int>>());
  std::vector<T> list(length, T::None);
  // A list of the wrong length is damaged too: missing entries become None and surplus ones are
  // dropped.
  bool damaged = stored.size() != length;
  for (std::size_t i = 0; i < std::min(length, stored.size()); ++i) {
    // The test also sees the entries accepted so far, which lets the bar refuse an item that it
    // already holds.
    if (stored[i] && isSound(T{*stored[i]}, list)) list[i] = T{*stored[i]};
    // A stored None fails the test but equals what the list already has, so it is not damage. With
    // a real item numbered 3, the bar 3, 3 becomes 3, None and is reported.
    damaged = damaged || !stored[i] || list[i] != T{*stored[i]};
  }
  if (damaged) LogWarning("The list \"{}\" of {} was damaged; what was sound is kept.", key, GameFile());
  return list;
}

template <class T, class Index>
T EntryOrNone(const std::vector<T>& list, Index index) {
  // A negative index turns into a huge one by the cast, so -1 gives None, as does an index past
  // the end or a list not loaded yet.
  return static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : T::None;
}

void SaveScreenshotList(const std::vector<std::string>& names) {
  SaveFileManager::Save(DataManager::SAVE_KEY_SCREENSHOT, names, ScreenshotListFile());
}

void DeleteFile(const std::string& name) {
  RunGuarded([&] { Engine::Current().platform.files.Delete(name); });
}

}  // namespace

void DataManager::OnStart() {
  Load();
  ResetInput();
}

void DataManager::Load() {
  // The key marks that this game has a save. It is written after the fresh lists, so it does not
  // vouch for data that is not there yet.
  if (!SaveFileManager::KeyExists(SAVE_KEY_DATA_CREATED, GameFile())) {
    ResetData();
    SaveFileManager::Save(SAVE_KEY_DATA_CREATED, true, GameFile());
    return;
  }
  belongingItems = LoadList<ItemTypes>(SAVE_KEY_ITEM_BELONGING, ItemManager::MAX_ITEM_NUM,
                                       [](ItemTypes item, auto& earlier) {
                                         return IsRealItem(item) && std::ranges::count(earlier, item) == 0;
                                       });
  itemStatus = LoadList<ItemStatus>(SAVE_KEY_ITEM_STATUS, ItemCount, [](ItemStatus status, auto&) {
    return status == ItemStatus::Belonging || status == ItemStatus::Used;
  });
  // A flag may hold an item's number or a position, so no number is refused.
  flagStatus =
      LoadList<LogicStatus>(SAVE_KEY_FLAG_STATUS, FlagCount, [](LogicStatus, auto&) { return true; });
  // Comes before Changed, so listeners see a bar and item states that agree.
  MakeBarAgree();
  Changed.Raise();
}

// A save that disagrees with itself would leave an item neither in the bar nor in the world. What lies in a
// slot is carried; what is carried gets a free slot, or, when there is none, lies in the world again.
void DataManager::MakeBarAgree() {
  bool changed = false;
  // The slots are believed first: an item lying in one but marked Used becomes Belonging again.
  for (const ItemTypes item : belongingItems) {
    if (item != ItemTypes::None && getItemStatus(item) != ItemStatus::Belonging) {
      itemStatus.at(static_cast<int>(item)) = ItemStatus::Belonging;
      changed = true;
    }
  }
  // Then the other way round, with the index as the item's number. If item 7 is marked Belonging
  // but lies in no slot, it takes the first free one; with a full bar its status goes back to
  // None.
  for (std::size_t number = 0; number < itemStatus.size(); ++number) {
    const ItemTypes item{static_cast<int>(number)};
    if (itemStatus[number] != ItemStatus::Belonging || std::ranges::count(belongingItems, item) > 0) continue;
    const auto free = std::ranges::find(belongingItems, ItemTypes::None);
    if (free == belongingItems.end()) {
      itemStatus[number] = ItemStatus::None;
    } else {
      *free = item;
    }
    changed = true;
  }
  // A save that already agrees is not written again.
  if (!changed) return;
  LogWarning("The bar and the items of {} disagreed; each carried item is in the bar now.", GameFile());
  Save();
}

void DataManager::Save() {
  SaveFileManager::Save(SAVE_KEY_ITEM_BELONGING, belongingItems, GameFile());
  SaveFileManager::Save(SAVE_KEY_ITEM_STATUS, itemStatus, GameFile());
  SaveFileManager::Save(SAVE_KEY_FLAG_STATUS, flagStatus, GameFile());
}

// Gives all three lists their full length, which the at() calls in the methods below rely on. The
// screenshots go as well, but the started mark and the review count stay.
void DataManager::ResetData() {
  belongingItems.assign(ItemManager::MAX_ITEM_NUM, ItemTypes::None);
  itemStatus.assign(ItemCount, ItemStatus::None);
  flagStatus.assign(FlagCount, LogicStatus::None);
  Save();
  RemoveScreenshotFile();
  Changed.Raise();
}

void DataManager::SaveGameStarted(bool isStarted) {
  SaveFileManager::Save(SAVE_KEY_GAME_STARTED, isStarted, GameFile());
}

bool DataManager::LoadGameStarted() const {
  return SaveFileManager::LoadOr(SAVE_KEY_GAME_STARTED, GameFile(), false);
}

void DataManager::SaveReviewCount(int count) {
  SaveFileManager::Save(SAVE_KEY_IOS_REVIEW_COUNT, count, GameFile());
}

int DataManager::LoadReviewCount() const {
  // A game with no stored count starts from FirstReviewCount, which is 7.
  return SaveFileManager::LoadOr(SAVE_KEY_IOS_REVIEW_COUNT, GameFile(), FirstReviewCount);
}

void DataManager::SaveBelongingItem(int index, ItemTypes type) {
  // An index outside the bar throws here, before anything is written. Unlike a change of item
  // status or flag, this raises no Changed.
  belongingItems.at(index) = type;
  SaveFileManager::Save(SAVE_KEY_ITEM_BELONGING, belongingItems, GameFile());
}

void DataManager::SaveItemStatus(ItemTypes type, ItemStatus status) {
  itemStatus.at(static_cast<int>(type)) = status;
  SaveFileManager::Save(SAVE_KEY_ITEM_STATUS, itemStatus, GameFile());
  // Raised after the write, so a listener that asks again gets the new status, both here and from
  // the file.
  Changed.Raise();
}

void DataManager::SaveFlagStatus(LogicFlags flagType, LogicStatus status) {
  flagStatus.at(static_cast<int>(flagType)) = status;
  SaveFileManager::Save(SAVE_KEY_FLAG_STATUS, flagStatus, GameFile());
  Changed.Raise();
}

ItemStatus DataManager::getItemStatus(ItemTypes type) const { return EntryOrNone(itemStatus, type); }

LogicStatus DataManager::GetFlagStatus(LogicFlags flagType) const {
  return EntryOrNone(flagStatus, flagType);
}

std::vector<std::string> DataManager::GetScreenshotFiles() const {
  const auto stored = SaveFileManager::LoadOr(SAVE_KEY_SCREENSHOT, ScreenshotListFile(),
                                              std::vector<std::optional<std::string>>());
  std::vector<std::string> names;
  for (const auto& name : stored) {
    // Entries that are no text or no plain file name are left out. The methods below choose the
    // files to delete from this list.
    if (name && IsPlainFileName(*name)) names.push_back(*name);
  }
  return names;
}

void DataManager::SaveScreenshotFile(const std::string& fileName) {
  std::vector<std::string> names = GetScreenshotFiles();
  names.push_back(fileName);
  // New names go to the back, so the front is the oldest. The loop also shortens a stored list
  // that is over the limit by more than one.
  while (names.size() > MostScreenshots) {
    DeleteFile(names.front());
    names.erase(names.begin());
  }
  SaveScreenshotList(names);
}

void DataManager::DeleteScreenshotFile(const std::string& fileName) {
  std::vector<std::string> names = GetScreenshotFiles();
  // A file is deleted only if its name is on the list.
  if (const auto listed = std::ranges::find(names, fileName); listed != names.end()) {
    DeleteFile(fileName);
    names.erase(listed);
  }
  // Written even when nothing matched, which also clears out the entries that GetScreenshotFiles
  // left out.
  SaveScreenshotList(names);
}

void DataManager::RemoveScreenshotFile() {
  // The files go before the list, since the list is what tells which files there are.
  for (const std::string& name : GetScreenshotFiles()) DeleteFile(name);
  SaveScreenshotList({});
}

}  // namespace brockwen
