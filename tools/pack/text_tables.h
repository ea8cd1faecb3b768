#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace brockwen::pack {

struct TextTables {
  // Reads <Language>.txt for every language, and sees that all have the same ids, from lowest to highest.
  static TextTables Load(const std::filesystem::path& folder, int lowestId, int highestId);

  std::map<std::string, std::string> byLanguage;  // As the program reads them.
  std::set<int> ids;
};

}  // namespace brockwen::pack
