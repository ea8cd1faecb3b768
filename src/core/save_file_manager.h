#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/log.h"
#include "platform/save_library.h"

namespace brockwen {

// The way to every save file. A value is a bool, an int, a text, or a list of texts or of an enumeration.
// A file that cannot be read, or a value of another type, throws SaveError.
class SaveFileManager final {
 public:
  template <class T>
  static T Load(const std::string& key, const std::string& fileName, T defaultValue) {
    if constexpr (IsEnumList<T>) {
      const auto numbers = Library().Load<std::vector<int>>(fileName, key);
      return numbers ? Convert<T>(*numbers) : defaultValue;
    } else {
      return Library().Load<T>(fileName, key).value_or(std::move(defaultValue));
    }
  }

  // For what the program cannot do without: a failure is logged and gives the default, since a damaged file
  // must not shut the player out of the menu or a game.
  template <class T>
  static T LoadOr(const std::string& key, const std::string& fileName, T defaultValue) {
    try {
      return Load(key, fileName, defaultValue);
    } catch (const SaveError& error) {
      LogWarning("{}", error.what());
      return defaultValue;
    }
  }

  template <class T>
  static void Save(const std::string& key, const T& value, const std::string& fileName) {
    if constexpr (IsEnumList<T>) {
      Library().Save(fileName, key, Convert<std::vector<int>>(value));
    } else {
      Library().Save(fileName, key, value);
    }
  }

  static bool KeyExists(const std::string& key, const std::string& fileName) {
    return Library().KeyExists(fileName, key);
  }

 private:
  template <class T>
  static constexpr bool IsEnumList = requires {
    requires std::is_enum_v<typename T::value_type>;
  };

  template <class To, class From>
  static To Convert(const From& from) {
    To to;
    for (const auto each : from) to.push_back(static_cast<typename To::value_type>(each));
    return to;
  }

  static SaveLibrary& Library();
};

}  // namespace brockwen
