#pragma once

// The records in which a scene describes an animation, a take, a use, a solved lock and a plate. Each room
// kind needs only some of their pictures and buttons, and says which with Settings::RequireFields.

#include <vector>

#include "core/event_button.h"
#include "core/progress_types.h"
#include "engine/widgets/image.h"

namespace brockwen {

struct AnimeParam {
  void Read(Settings& settings);
  bool Exists() const { return !SpriteNames.empty(); }

  std::vector<SpriteName> SpriteNames;
  float Duration = 0;
  std::vector<float> CustomDurations{};       // One a frame, in place of Duration.
  std::vector<SoundName> CustomSoundNames{};  // One a frame; "" is silence.
};

struct GetParam {
  void Read(Settings& settings);
  void Show() const;

  ItemTypes ItemType = ItemTypes::None;
  SpriteName BeforeSpriteName;
  SpriteName AfterSpriteName;
  EventButton* GetButton = nullptr;
  AnimeParam AnimeParams;
  SceneObject* BeforeUI = nullptr;
  SceneObject* AfterUI = nullptr;
};

struct UseParam {
  void Read(Settings& settings);
  void Show() const;

  ItemTypes ItemType = ItemTypes::None;
  SpriteName BeforeSpriteName;
  SpriteName AfterSpriteName;
  EventButton* UseButton = nullptr;
  bool RemoveItem = true;
  // When set, it tells whether the use has happened; else the item does.
  LogicFlags UsedFlag = LogicFlags::None;
  ItemTypes ItemGotAfterUsed = ItemTypes::None;
  AnimeParam AnimeParams;
  SceneObject* BeforeUI = nullptr;
  SceneObject* AfterUI = nullptr;
};

struct LogicParam {
  void Read(Settings& settings);
  void SetEnable(bool enable) const;
  void Show() const;

  LogicFlags LogicFlag = LogicFlags::None;
  SpriteName BeforeSpriteName;
  SpriteName AfterSpriteName;
  SceneObject* BeforeUI = nullptr;
  SceneObject* AfterUI = nullptr;
};

struct SortParam {
  void Read(Settings& settings);

  EventButton* SortButton = nullptr;
  Image* ItemImage = nullptr;
  std::vector<SpriteName> ItemSprites;          // By the place of the lying item among the answers.
  LogicFlags SortLogicFlag = LogicFlags::None;  // Holds the number of the lying item.
};

// Whether the take, the use or the solving has happened.
bool Done(const GetParam& param);
bool Done(const UseParam& param);
bool Done(const LogicParam& param);

}  // namespace brockwen
