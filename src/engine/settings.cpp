/*
 * Turns the texts of a component's settings into typed values. Settings records the keys that it
 * is asked for, so that unknown ones can be rejected afterwards, and hands out a Setting for a
 * value. The ReadValue overloads convert that value, and leave the names of objects, pictures,
 * sounds, texts and operations to the scene reader. Fail throws a mistake as a SceneError with its
 * place and the object's path.
 */
#include "engine/settings.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/scene_reader.h"

namespace brockwen {
namespace {

template <class Number, class... Base>
bool Parse(std::string_view text, Number& number, Base... base) {
  // The whole text must be used up, so "12px" fails, as do an empty text and a number out of
  // range.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
  return error == std::errc() && end == text.end();
}

}  // namespace

void Setting::Fail(std::string_view problem) const {
  throw SceneError(fmt::format("{}: {}: {}", where, owner->Path(), problem));
}

void Setting::FailForLackOf(const std::type_info& type, const SceneObject& object) const {
  Fail(fmt::format("the object \"{}\" needs a {}", object.name, NameOf(type)));
}

const std::string& Setting::Text() const {
  if (!value->is_string()) Fail("a single value belongs here");
  return value->get_ref<const std::string&>();
}

bool Setting::IsList() const { return value->is_array(); }

std::vector<Setting> Setting::Items() const {
  // A single value stands for a list of one.
  if (!IsList()) return {*this};
  std::vector<Setting> items;
  for (const auto& item : *value) items.emplace_back(item, where, *owner, *reader);
  return items;
}

Setting Setting::Entry(const std::string& key) const {
  const auto places = value->find(PlacesKey);
  // An entry without a recorded place of its own takes that of the map around it.
  return {value->at(key), places == value->end() ? where : places->value(key, where), *owner, *reader};
}

std::vector<std::pair<std::string, Setting>> Setting::Entries() const {
  if (!value->is_object() && !value->is_null()) Fail("a map of names to values belongs here");
  std::vector<std::pair<std::string, Setting>> entries;
  for (const auto& entry : value->items()) {
    if (entry.key() != PlacesKey) entries.emplace_back(entry.key(), Entry(entry.key()));
  }
  return entries;
}

int Setting::Choice(std::initializer_list<std::string_view> choices) const {
  const auto found = std::ranges::find(choices, Text());
  if (found == choices.end()) Fail(fmt::format("\"{}\" is none of {}", Text(), fmt::join(choices, ", ")));
  // The position in the list is the result, so the order of the choices matters: for {"false",
  // "true"}, "true" gives 1.
  return static_cast<int>(found - choices.begin());
}

int Setting::Numbered(std::string_view prefix, int highest) const {
  const nlohmann::json& names = reader->Names();
  // A name from the scene is replaced by what it stands for, and other text is taken as it is. If
  // "Key" stands for "Item007", both give 7 for the prefix "Item".
  const std::string text = names.value(Text(), Text());
  int number = 0;
  if (text.starts_with(prefix) && Parse(std::string_view(text).substr(prefix.size()), number) &&
      number >= 1 && number <= highest) {
    return number;
  }
  std::vector<std::string> known;
  for (const auto& name : names.items()) {
    if (name.value().get<std::string>().starts_with(prefix)) known.push_back(name.key());
  }
  Fail(fmt::format("\"{}\" is none of {}001 to {}{}; the scene names {}", Text(), prefix, prefix, highest,
                   fmt::join(known, ", ")));
}

SceneObject& Setting::Object() const { return reader->FindObject(*this, Text()); }

bool Settings::Ask(const std::string& key) {
  // Recorded even when absent, both for the check on unknown keys and because the first key asked
  // is the one that a bare value fills.
  asked.push_back(key);
  const nlohmann::json& value = *whole.value;
  if (value.is_object()) return value.contains(key) && !value.at(key).is_null();
  // A bare value stands for the first setting.
  return !value.is_null() && key == asked.front();
}

Setting Settings::At(const std::string& key) const {
  // A bare value has no keys, so it is returned itself. So is a whole map that lacks the key,
  // which still tells a place for a message.
  return whole.value->contains(key) ? whole.Entry(key) : whole;
}

void Settings::FailForMissing(const Setting& within, std::string_view key) {
  std::vector<std::string> given;
  // Entries would reject a bare value with a message of its own.
  if (within.value->is_object()) {
    for (const auto& [name, entry] : within.Entries()) given.push_back(name);
  }
  within.Fail(fmt::format("the setting \"{}\" is missing beside [{}]", key, fmt::join(given, ", ")));
}

void Settings::RequireFields(const std::string& key, std::initializer_list<std::string_view> fields) const {
  const Setting record = At(key);
  for (const std::string_view field : fields) {
    if (!record.value->contains(field)) FailForMissing(record, field);
  }
}

void Settings::Check(const std::string& key, std::function<bool()> holds, std::string rule) {
  // The Settings object is gone by the time this runs, so everything needed is captured by value.
  whole.reader->Defer([setting = At(key), key, holds = std::move(holds), rule = std::move(rule)] {
    if (!holds()) setting.Fail(fmt::format("{}: {}", key, rule));
  });
}

void Settings::RejectUnknownKeys() const {
  if (!whole.value->is_object()) {
    if (!whole.value->is_null() && asked.empty()) whole.Fail("this takes no settings");
    return;
  }
  for (const auto& [key, entry] : whole.Entries()) {
    if (std::ranges::find(asked, key) == asked.end()) {
      entry.Fail(fmt::format("no setting \"{}\"; there are [{}]", key, fmt::join(asked, ", ")));
    }
  }
}

void ReadValue(const Setting& setting, bool& value) { value = setting.Choice({"false", "true"}); }

void ReadValue(const Setting& setting, int& value) {
  if (!Parse(setting.Text(), value)) setting.Fail(fmt::format("\"{}\" is no whole number", setting.Text()));
}

void ReadValue(const Setting& setting, float& value) {
  if (!Parse(setting.Text(), value)) setting.Fail(fmt::format("\"{}\" is no number", setting.Text()));
}

void ReadValue(const Setting& setting, std::string& value) { value = setting.Text(); }

void ReadValue(const Setting& setting, Vec2& value) {
  const std::vector<Setting> items = setting.Items();
  // Refusing other lengths also keeps front and back off an empty list. A single "2" is both first
  // and last, and gives (2, 2).
  if (setting.IsList() && items.size() != 2) setting.Fail("[x, y] belongs here");
  ReadValue(items.front(), value.x);
  ReadValue(items.back(), value.y);
}

void ReadValue(const Setting& setting, Color& value) {
  // Without alpha the colour is opaque: "#ff8000" becomes "#ff8000ff", whose channels are 1,
  // 128/255, 0 and 1.
  const std::string text = setting.Text() + (setting.Text().size() == 7 ? "ff" : "");
  std::uint32_t rgba = 0;
  if (text.size() != 9 || text[0] != '#' || !Parse(std::string_view(text).substr(1), rgba, 16)) {
    setting.Fail(fmt::format("\"{}\" is no colour; write \"#rrggbb\" or \"#rrggbbaa\"", setting.Text()));
  }
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(const Setting& setting, SpriteName& value) { value = {setting.Reader().PictureName(setting)}; }

void ReadValue(const Setting& setting, SoundName& value) {
  value = {setting.Text()};
  if (!value.empty()) setting.Reader().CheckSound(setting);
}

void ReadValue(const Setting& setting, TextId& value) {
  ReadValue(setting, value.value);
  setting.Reader().CheckText(setting, value);
}

void ReadValue(const Setting& setting, Picture& value) { value = setting.Reader().FindPicture(setting); }

void ReadValue(const Setting& setting, Action& value) {
  std::vector<std::function<void()>> steps;
  // Looked up while the scene is read, so a wrong name fails then and not when the action runs.
  for (const Setting& item : setting.Items()) steps.push_back(setting.Reader().FindOperation(item));
  value = {[steps] {
    for (const auto& step : steps) step();
  }};
}

void ReadValue(const Setting& setting, SceneObject*& value) { value = &setting.Object(); }

}  // namespace brockwen
