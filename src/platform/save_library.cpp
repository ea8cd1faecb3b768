/*
 * Keeps JSON objects in memory, one per file name, and writes the changed ones back on demand.
 * Every public call but Flush goes through Open, which reads a file at the first use of its name
 * and afterwards answers from the map. Save changes only the object in memory and marks it; Flush
 * hands the marked ones to the Disk. Whatever is saved after the last Flush therefore never
 * reaches the disk.
 */
#include "platform/save_library.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace brockwen {
namespace {

using nlohmann::json;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The library's own conversions would turn true into 1 and cut 2.5 or 2^40 down without a word.
template <class T>
bool Holds(const json& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value.is_boolean();
  } else if constexpr (std::is_same_v<T, int>) {
    // Unsigned numbers come first because the library counts them as integers too. Read as a
    // signed 64-bit value, 18446744073709551615 would become -1 and pass for an int.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.is_string();
  } else if constexpr (IsOptional<typename T::value_type>::value) {
    // Whatever the elements are, the array is accepted here; Load then judges them one by one.
    return value.is_array();
  } else {
    // An empty array passes for a list of either type.
    return value.is_array() && std::all_of(value.begin(), value.end(), Holds<typename T::value_type>);
  }
}

// A save is two levels deep; the library's parser and writer recurse, so depth is bounded before either runs.
constexpr std::size_t MostSaveBytes = 1 << 20;
constexpr int DeepestSave = 16;

// Counts the brackets that are open outside strings, without checking that they match, which is
// left to the parser. With a limit of 16, sixteen nested arrays pass and the seventeenth bracket
// ends the scan.
bool WithinDepth(std::string_view text, int deepest) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so that the quote in \" does not end the string.
      if (c == '\\') ++i;
      if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if ((c == '[' || c == '{') && ++depth > deepest) {
      return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// Keeps a damaged file for whoever wants to look at it, and starts afresh. Where it cannot be moved, the game
// goes on in memory.
void SetAside(const std::filesystem::path& path, std::string_view why) {
  std::filesystem::path aside;
  // Takes the first free number, since a rename may replace a file that is already there. After
  // a.json.damaged-1 comes a.json.damaged-2.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) {
    LogError("The save file {} {}, and cannot be set aside ({}); the game goes on without it.", path.string(),
             why, error.message());
  } else {
    LogError("The save file {} {}; it is kept as {}.", path.string(), why, aside.filename().string());
  }
}

}  // namespace

struct SaveLibrary::File {
  std::filesystem::path path;
  // Stays an object throughout: Open replaces it only with another object, and the lookups by key
  // rely on that.
  json values = json::object();
  bool unwritten = false;
};

SaveLibrary::SaveLibrary(std::filesystem::path folder, Disk& disk) : folder(std::move(folder)), disk(disk) {
  // The member is meant; the parameter of the same name has been moved from.
  RemoveLeftovers(this->folder);
}

// Defined here because the map's unique_ptrs need the complete File to delete it.
SaveLibrary::~SaveLibrary() = default;

// The reference stays good while the library lives, since entries are never erased and each File
// has its own allocation.
SaveLibrary::File& SaveLibrary::Open(const std::string& fileName) {
  if (const auto known = files.find(fileName); known != files.end()) return *known->second;
  // The name becomes part of a path. A refused one is not remembered, so it throws each time.
  if (!IsPlainFileName(fileName))
    throw SaveError(fmt::format("\"{}\" is no name for a save file.", fileName));

  auto file = std::make_unique<File>();
  file->path = folder / (fileName + ".json");
  try {
    if (const auto text = ReadFile(file->path, MostSaveBytes)) {
      // Text that is too deep yields the same discarded value as text that does not parse. Both
      // are set aside, and so is valid JSON that is no object, such as [1].
      json values = WithinDepth(*text, DeepestSave) ? json::parse(*text, nullptr, /*allow_exceptions=*/false)
                                                    : json(json::value_t::discarded);
      if (values.is_object()) {
        file->values = std::move(values);
      } else {
        SetAside(file->path, "cannot be parsed");
      }
    }
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::file_too_large || error.code() == std::errc::invalid_argument) {
      SetAside(file->path, "is too large or no plain file");
    } else {
      // The player is not shut out: the game starts afresh in memory, and each save tries the disk again.
      LogError("The save file {} cannot be read ({}); the game goes on without it.", file->path.string(),
               error.code().message());
    }
  }
  // Reached after a failed read too, so the file is not read again under this name.
  return *(files[fileName] = std::move(file));
}

template <class T>
std::optional<T> SaveLibrary::Load(const std::string& fileName, const std::string& key) {
  const json& values = Open(fileName).values;
  const auto value = values.find(key);
  if (value == values.end()) return std::nullopt;
  if (!Holds<T>(*value)) {
    throw SaveError(
        fmt::format("The save file {} holds a value of another type under \"{}\".", fileName, key));
  }
  // The nested requires makes this false, not an error, for bool and int, which have no
  // value_type.
  if constexpr (requires { requires IsOptional<typename T::value_type>::value; }) {
    using Element = typename T::value_type::value_type;
    T list;
    // Places are kept: [1, "a", 3] loaded as optional ints gives 1, nullopt, 3.
    for (const json& each : *value) {
      list.push_back(Holds<Element>(each) ? std::optional(each.get<Element>()) : std::nullopt);
    }
    return list;
  } else {
    return value->get<T>();
  }
}

template <class T>
void SaveLibrary::Save(const std::string& fileName, const std::string& key, const T& value) {
  File& file = Open(fileName);
  // A new key starts as null, which equals no value that can be saved, so its first save always
  // counts as a change.
  json& stored = file.values[key];
  if (json fresh = value; fresh != stored) {
    stored = std::move(fresh);
    file.unwritten = true;
  }
  // Set even when the value is unchanged, so that the next Flush retries a file whose last write
  // failed.
  savedSinceFlush = true;
}

bool SaveLibrary::KeyExists(const std::string& fileName, const std::string& key) {
  return Open(fileName).values.contains(key);
}

void SaveLibrary::Flush() {
  if (!std::exchange(savedSinceFlush, false)) return;
  for (const auto& [name, file] : files) {
    if (!file->unwritten) continue;
    try {
      // Bytes that are not UTF-8 are replaced; the default handler would throw a json exception,
      // which the catch below does not take.
      disk.Replace(file->path, file->values.dump(-1, ' ', false, json::error_handler_t::replace));
      // Cleared only once Replace has returned, so a failed file keeps its mark.
      file->unwritten = false;
    } catch (const std::system_error& error) {
      LogError("The save file {} was not written: {}", name, error.what());
    }
  }
}

using std::string;
// The template bodies are visible only here, so a type that is not listed fails to link. Lists of
// optionals can be loaded but not saved.
template std::optional<bool> SaveLibrary::Load(const string&, const string&);
template std::optional<int> SaveLibrary::Load(const string&, const string&);
template std::optional<string> SaveLibrary::Load(const string&, const string&);
template std::optional<std::vector<int>> SaveLibrary::Load(const string&, const string&);
template std::optional<std::vector<string>> SaveLibrary::Load(const string&, const string&);
template std::optional<std::vector<std::optional<int>>> SaveLibrary::Load(const string&, const string&);
template std::optional<std::vector<std::optional<string>>> SaveLibrary::Load(const string&, const string&);
template void SaveLibrary::Save(const string&, const string&, const bool&);
template void SaveLibrary::Save(const string&, const string&, const int&);
template void SaveLibrary::Save(const string&, const string&, const string&);
template void SaveLibrary::Save(const string&, const string&, const std::vector<int>&);
template void SaveLibrary::Save(const string&, const string&, const std::vector<string>&);

}  // namespace brockwen
