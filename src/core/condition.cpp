/*
 * Builds yes-or-no questions about the saved progress, from code or from a scene's settings. Each
 * basic test wraps a lookup in DataManager, and the operators wrap other tests, so nothing is
 * looked up until the finished condition is read as a bool. In settings, the tests within one
 * entry must all hold, while one entry out of a list is enough.
 */
#include "core/condition.h"

#include <cctype>

#include "core/data_manager.h"

namespace brockwen {
namespace {

const DataManager& Data() { return DataManager::Instance(); }

// An item's number, by its name, or a plain number.
struct FlagValue {
  int number = 0;
};

void ReadValue(const Setting& setting, FlagValue& value) {
  // The first character decides: "12" is read as a number, "-1" as an item's name.
  if (std::isdigit(static_cast<unsigned char>(setting.Text()[0]))) return ReadValue(setting, value.number);
  ItemTypes item{};
  ReadValue(setting, item);
  value.number = static_cast<int>(item);
}

struct AllOf {
  void Read(Settings& settings) {
    Add(settings, "got", Got, true);
    Add(settings, "used", Used, true);
    Add(settings, "carried", Carried, true);
    Add(settings, "clear", Clear, true);
    Add(settings, "notGot", Got, false);
    Add(settings, "notUsed", Used, false);
    Add(settings, "notClear", Clear, false);
    if (LogicFlags flag{}; settings.Optional("flag", flag)) {
      FlagValue value;
      // A flag is compared with a value, so "holds" must be given whenever "flag" is.
      settings.Required("holds", value);
      condition = condition and Holds(flag, value.number);
    }
  }

  template <class Subject>
  void Add(Settings& settings, const char* key, Condition (*test)(Subject), bool wanted) {
    std::vector<Subject> subjects;
    settings.Optional(key, subjects);
    // Each subject adds one more demand: two items under "got" and one under "notUsed" give Got
    // and Got and not Used.
    for (const Subject subject : subjects)
      condition = condition and (wanted ? test(subject) : not test(subject));
  }

  // Begins as a condition that always holds, so the first demand decides alone and an entry
  // without tests is always true.
  Condition condition;
};

}  // namespace

Condition operator!(Condition a) {
  return Condition([a] { return !static_cast<bool>(a); });
}

Condition operator&&(Condition a, Condition b) {
  // Both operands are copied into the new test, so it does not depend on the originals. The second
  // is asked only if the first holds.
  return Condition([a, b] { return static_cast<bool>(a) && static_cast<bool>(b); });
}

Condition operator||(Condition a, Condition b) {
  return Condition([a, b] { return static_cast<bool>(a) || static_cast<bool>(b); });
}

Condition Got(ItemTypes item) {
  return Condition([item] { return Data().GotItem(item); });
}

Condition Carried(ItemTypes item) {
  return Condition([item] { return Data().BelongItem(item); });
}

Condition Used(ItemTypes item) {
  return Condition([item] { return Data().UsedItem(item); });
}

Condition Clear(LogicFlags flag) {
  return Condition([flag] { return Data().IsClearFlag(flag); });
}

Condition Holds(LogicFlags flag, int value) {
  return Condition([flag, value] { return Data().GetFlagStatus(flag) == LogicStatus{value}; });
}

Condition Holds(LogicFlags flag, ItemTypes item) { return Holds(flag, static_cast<int>(item)); }

void ReadValue(const Setting& setting, Condition& condition) {
  std::vector<AllOf> alternatives;
  ReadValue(setting, alternatives);
  // The line below takes the first entry, so there has to be one.
  if (alternatives.empty()) setting.Fail("at least one test belongs here");
  // Starts from the first entry, not from an empty condition, which always holds and would make
  // the whole list true.
  condition = alternatives.front().condition;
  for (std::size_t i = 1; i < alternatives.size(); ++i) condition = condition or alternatives[i].condition;
}

}  // namespace brockwen
