/*
 * Loads the text tables for a language and looks texts up by id. EscapeTextManager settles on a
 * language as it is created, then SetLanguage saves it and has TextManager read the tables. Each
 * table is tab-separated text with an integer id first and the text second. The tables are static,
 * so they outlast the component that loaded them.
 */
#include "core/text_manager.h"

#include <charconv>

#include "core/asset_manager.h"
#include "core/save_file_manager.h"
#include "engine/engine.h"
#include "engine/guarded.h"

namespace brockwen {
namespace {

constexpr char FallbackLanguage[] = "English";

// Takes the first line, and its LF, CR LF or CR, off the text.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

// A text takes up one line of its table, so a break inside it is written as a backslash and an n,
// and becomes a real one here.
std::string WithLineBreaks(std::string_view field) {
  std::string text(field);
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

// When neither the language nor English has a table, the empty text clears the old entries, and
// their ids then give "".
void TextManager::Init(const std::string& strLanguage) {
  const auto load = [&](auto find, Table& table) {
    const auto own = find(strLanguage);
    SetLangDict(own ? *own : find(FallbackLanguage).value_or(""), table);
  };
  // Without a bundle there is no game to read from, and `dict` stays as it was.
  if (AssetManager::Instance().Bundle()) load(GetSpecialTextAsset, dict);
  load(GetCommonTextAsset, commonDict);
}

std::string TextManager::Get(int key) {
  // The common table comes first, so its text wins when a game uses the same id.
  for (const Table* table : {&commonDict, &dict}) {
    if (const auto found = table->find(key); found != table->end()) return found->second;
  }
  return "";
}

std::optional<std::string> TextManager::GetSpecialTextAsset(const std::string& strLanguage) {
  return AssetManager::Instance().GetTextAsset(strLanguage);
}

std::optional<std::string> TextManager::GetCommonTextAsset(const std::string& strLanguage) {
  return Engine::Current().platform.common->ReadText(commonLangDir + strLanguage);
}

void TextManager::SetLangDict(std::string_view csv, Table& langDict) {
  langDict.clear();
  while (!csv.empty()) {
    const std::string_view line = TakeLine(csv);
    const std::string_view idField = line.substr(0, line.find('\t'));
    int id = 0;
    const auto [end, error] = std::from_chars(idField.begin(), idField.end(), id);
    // The whole field must be a number: "12" passes, while "12x", " 12" and an empty line throw.
    if (error != std::errc() || end != idField.end()) {
      throw std::runtime_error(fmt::format("{} is not integer.", idField));
    }
    // The id field ends at the first tab or at the end of the line; equal sizes mean that there
    // was no tab.
    if (idField.size() == line.size()) throw std::runtime_error(fmt::format("The text {} has no tab.", id));
    const std::string_view rest = line.substr(idField.size() + 1);
    // Only the second column is kept: an id, a text and a note, parted by tabs, store the text and
    // drop the note.
    if (!langDict.emplace(id, WithLineBreaks(rest.substr(0, rest.find('\t')))).second) {
      throw std::runtime_error(fmt::format("The text {} stands twice in its table.", id));
    }
  }
}

void EscapeTextManager::OnCreate() {
  SingletonComponent::OnCreate();
  std::string language = SaveFileManager::LoadOr(SAVE_KEY_LANG, SAVE_KEY_LANG, std::string());
  // Empty when nothing is saved or the file cannot be read. The device then decides, and
  // SetLanguage saves the result, so later starts find a choice.
  if (language.empty()) {
    language = Engine::Current().platform.device.Language() == "Japanese" ? "Japanese" : FallbackLanguage;
  }
  SetLanguage(language);
  // Raised after SetLanguage, so listeners that call Get receive the new texts.
  TablesReloaded.Raise();
}

void EscapeTextManager::SetLanguage(const std::string& language) {
  RunGuarded([&] { SaveFileManager::Save(SAVE_KEY_LANG, language, SAVE_KEY_LANG); });
  TextManager::Init(language);
}

}  // namespace brockwen
