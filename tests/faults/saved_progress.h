#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/progress_types.h"
#include "platform/disk.h"

namespace brockwen {

// The file is whole, and the items in its bar are exactly those whose status says so. Returns how many items
// have been got; 0 when there is no file.
inline int ExpectSoundSave(const std::filesystem::path& path) {
  const auto text = ReadFile(path);
  if (!text) return 0;
  const auto save = nlohmann::json::parse(*text);
  auto bar = save.at("item_belonging").get<std::vector<ItemTypes>>();
  const auto statuses = save.at("item_status").get<std::vector<ItemStatus>>();
  std::erase(bar, ItemTypes::None);
  std::vector<ItemTypes> belonging;
  for (int number = 0; number < std::ssize(statuses); ++number) {
    if (statuses[number] == ItemStatus::Belonging) belonging.push_back(ItemTypes{number});
  }
  EXPECT_THAT(bar, testing::UnorderedElementsAreArray(belonging)) << *text;
  return static_cast<int>(std::ssize(statuses) - std::ranges::count(statuses, ItemStatus::None));
}

}  // namespace brockwen
