/*
 * Reads one text file for each language and checks them against each other. Each line is checked
 * on its own first, and its place is noted by id and language; those places then serve to report
 * both duplicates and ids that a language lacks.
 */
#include "pack/text_tables.h"

#include <charconv>
#include <sstream>

#include "pack/source.h"

namespace brockwen::pack {
namespace {

constexpr const char* Languages[] = {"English", "Japanese"};

}  // namespace

TextTables TextTables::Load(const std::filesystem::path& folder, int lowestId, int highestId) {
  TextTables tables;
  std::map<int, std::map<std::string, std::string>> places;  // Of each id, in each language.
  for (const std::string language : Languages) {
    const std::filesystem::path path = folder / (language + ".txt");
    std::istringstream lines(ReadSource(path));
    std::string& table = tables.byLanguage[language];
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      // Counted before comments and empty lines are skipped, so that the number fits the file.
      const std::string where = fmt::format("{}:{}", path.string(), ++number);
      if (line.empty() || line[0] == '#') continue;
      int id = 0;
      const char* end = std::from_chars(line.data(), line.data() + line.size(), id).ptr;
      // For "12\tHello" the parse stops at the tab with id 12. A line that ends after the digits
      // has the string's closing zero at `end`, which is refused before end[1] is looked at.
      if (*end != '\t' || end[1] == '\0' || id < lowestId || id > highestId) {
        throw ContentError(
            where, fmt::format("a line is an id from {} to {}, a tab, and the text", lowestId, highestId));
      }
      if (const auto [first, fresh] = places[id].emplace(language, where); !fresh) {
        throw ContentError(where, fmt::format("the id {} stands at {} too", id, first->second));
      }
      tables.ids.insert(id);
      table += line + "\n";
    }
  }
  // An entry exists only once some language has the id, so begin() is there to name a place.
  for (const auto& [id, found] : places) {
    for (const std::string language : Languages) {
      if (found.contains(language)) continue;
      throw ContentError(found.begin()->second, fmt::format("{}.txt needs the text {} too", language, id));
    }
  }
  return tables;
}

}  // namespace brockwen::pack
