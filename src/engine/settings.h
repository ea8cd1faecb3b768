#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene_object.h"
#include "platform/picture.h"

namespace brockwen {

class SceneReader;

// A mistake in a scene. Its text says where, what, and what would be right.
struct SceneError final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Kinds of setting that the packer checks against the content.
struct SpriteName : std::string {};  // A picture's full name in its package.
struct SoundName : std::string {};
struct TextId {
  int value = 0;
  operator int() const { return value; }
};
// Operations that a scene has bound, ready to be called.
struct Action : std::function<void()> {};

// One value of a scene. A type becomes a setting through an overload of ReadValue.
class Setting final {
 public:
  Setting(const nlohmann::json& value, std::string where, SceneObject& owner, SceneReader& reader)
      : value(&value), where(std::move(where)), owner(&owner), reader(&reader) {}

  [[noreturn]] void Fail(std::string_view problem) const;

  const std::string& Text() const;
  bool IsList() const;
  // A single value counts as a list of one.
  std::vector<Setting> Items() const;
  std::vector<std::pair<std::string, Setting>> Entries() const;
  // The position of the text among these.
  int Choice(std::initializer_list<std::string_view> choices) const;
  // 7 for `Item007` under the prefix "Item", and for any name that the scene has given to it.
  int Numbered(std::string_view prefix, int highest) const;
  SceneObject& Object() const;

  template <class T>
  T& ComponentOf(SceneObject& object) const {
    T* component = object.Find<T>();
    if (!component) FailForLackOf(typeid(T), object);
    return *component;
  }

  SceneObject& Owner() const { return *owner; }
  SceneReader& Reader() const { return *reader; }

 private:
  friend class Settings;

  Setting Entry(const std::string& key) const;
  [[noreturn]] void FailForLackOf(const std::type_info& type, const SceneObject& object) const;

  const nlohmann::json* value;
  std::string where;
  SceneObject* owner;
  SceneReader* reader;
};

// The settings of a component or a record. Each must be asked for, or it is an error.
class Settings final {
 public:
  explicit Settings(Setting whole) : whole(std::move(whole)) {}

  template <class T>
  void Required(const std::string& key, T& field) {
    if (!Optional(key, field)) FailForMissing(whole, key);
  }

  // Leaves the field as it is when the scene does not set it.
  template <class T>
  bool Optional(const std::string& key, T& field) {
    if (!Ask(key)) return false;
    ReadValue(At(key), field);
    return true;
  }

  // A component that the same object must have.
  template <class T>
  void Own(T*& field) {
    field = &whole.ComponentOf<T>(whole.Owner());
  }

  // A component of the named object, else of this one.
  template <class T>
  void OwnUnlessSet(const std::string& key, T*& field) {
    if (!Optional(key, field)) Own(field);
  }

  // Fields that a record may do without, but not here.
  void RequireFields(const std::string& key, std::initializer_list<std::string_view> fields) const;

  // A rule that is asked once the whole scene has been read, so it may look at other components.
  void Check(const std::string& key, std::function<bool()> holds, std::string rule);

  void RejectUnknownKeys() const;

 private:
  bool Ask(const std::string& key);
  Setting At(const std::string& key) const;
  [[noreturn]] static void FailForMissing(const Setting& within, std::string_view key);

  Setting whole;
  std::vector<std::string> asked;
};

void ReadValue(const Setting& setting, bool& value);
void ReadValue(const Setting& setting, int& value);
void ReadValue(const Setting& setting, float& value);
void ReadValue(const Setting& setting, std::string& value);
void ReadValue(const Setting& setting, Vec2& value);   // [x, y], or one number for both
void ReadValue(const Setting& setting, Color& value);  // "#rrggbb" or "#rrggbbaa"
void ReadValue(const Setting& setting, SpriteName& value);
void ReadValue(const Setting& setting, SoundName& value);
void ReadValue(const Setting& setting, TextId& value);
void ReadValue(const Setting& setting, Picture& value);
void ReadValue(const Setting& setting, Action& value);
void ReadValue(const Setting& setting, SceneObject*& value);

template <class T>
void ReadValue(const Setting& setting, T*& component) {
  component = &setting.ComponentOf<T>(setting.Object());
}

template <class Record>
requires requires(Record record, Settings& settings) { record.Read(settings); }
void ReadValue(const Setting& setting, Record& record) {
  Settings settings(setting);
  record.Read(settings);
  settings.RejectUnknownKeys();
}

template <class T>
void ReadValue(const Setting& setting, std::vector<T>& list) {
  const std::vector<Setting> items = setting.Items();
  // Sized first, so that an element stays where it is for the checks that it leaves behind.
  list.assign(items.size(), T{});
  for (std::size_t i = 0; i < items.size(); ++i) ReadValue(items[i], list[i]);
}

}  // namespace brockwen
