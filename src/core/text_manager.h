#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/singleton_component.h"
#include "engine/event.h"

namespace brockwen {

// The texts, by id: the application's common table, and the current game's.
class TextManager final {
 public:
  static constexpr char commonLangDir[] = "LocalizeText/Common/";

  // A language without a table gets the English one. A malformed line throws; the entries before it stay.
  static void Init(const std::string& strLanguage);
  // Empty for an id that neither table holds.
  static std::string Get(int key);

 private:
  using Table = std::map<int, std::string>;

  static std::optional<std::string> GetSpecialTextAsset(const std::string& strLanguage);
  static std::optional<std::string> GetCommonTextAsset(const std::string& strLanguage);
  static void SetLangDict(std::string_view csv, Table& langDict);

  static inline Table dict;
  static inline Table commonDict;
};

// Chooses the language and remembers it. Each scene holds a copy, whose creation reloads the tables.
class EscapeTextManager final : public SingletonComponent<EscapeTextManager> {
 public:
  static constexpr char SAVE_KEY_LANG[] = "selected_language";

  // Raised as a scene opens, which only what has outlasted the last one hears.
  static inline Event<> TablesReloaded;

  void SetLanguage(const std::string& language);

 private:
  void OnCreate() override;
};

}  // namespace brockwen
