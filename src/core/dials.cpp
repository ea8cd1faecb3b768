// The six stock kinds of dial. Each acts on its own object unless the scene names another.

#include "core/asset_manager.h"
#include "core/components.h"
#include "core/logic_buttons.h"
#include "engine/component_table.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace brockwen {
namespace {

// A dial that has a value for each position.
template <class Value>
class ListDial : public LogicBaseButton {
 public:
  // The number of positions, one more than the highest index. LogicBaseButton::OnClicked wraps
  // when the index reaches it, so a dial with three values goes 0, 1, 2 and back to 0.
  int GetMaxIndex() const final { return static_cast<int>(values.size()); }

 protected:
  // Not an override of Read: each concrete dial calls it from its own Read with the name its list
  // has in the scene. It also reads the base settings, so a dial that skips it loses its
  // clickSound setting too.
  void ReadPositions(Settings& settings, const std::string& key) {
    settings.Required(key, values);
    // With an empty list the index would stay at 0 and Current() would throw from at(0).
    settings.Check(
        key, [this] { return !values.empty(); }, "a dial needs at least one position");
    LogicBaseButton::Read(settings);
  }

  const Value& Current() const { return values.at(currentIndex); }

 private:
  std::vector<Value> values;
};

template <class Value>
class TransformDial : public ListDial<Value> {
 protected:
  // Hides the version in ListDial and calls it first. The dial's own object is set as the target
  // before the optional setting is read, so that the setting can replace it.
  void ReadPositions(Settings& settings, const std::string& key) {
    ListDial<Value>::ReadPositions(settings, key);
    targetTransform = &this->Object();
    settings.Optional("targetTransform", targetTransform);
  }

  SceneObject* targetTransform = nullptr;
};

class ColorLogicButton final : public ListDial<Color> {
  void Read(Settings& settings) override {
    ReadPositions(settings, "colors");
    settings.OwnUnlessSet("colorImage", colorImage);
  }

  void Show() override { colorImage->color = Current(); }

  Image* colorImage = nullptr;
};

class ImageLogicButton final : public ListDial<SpriteName> {
  void Read(Settings& settings) override {
    ReadPositions(settings, "spriteNames");
    settings.OwnUnlessSet("buttonImage", buttonImage);
  }

  void Show() override { buttonImage->picture = AssetManager::Instance().GetSprite(Current()); }

  Image* buttonImage = nullptr;
};

class LetterLogicButton final : public ListDial<std::string> {
  void Read(Settings& settings) override {
    ReadPositions(settings, "letters");
    settings.OwnUnlessSet("letterText", letterText);
  }

  void Show() override { letterText->SetText(Current()); }

  Label* letterText = nullptr;
};

class MoveLogicButton final : public TransformDial<Vec2> {
  void Read(Settings& settings) override { ReadPositions(settings, "movePositions"); }
  // The value replaces the origin and is not added to it, so repeated rounds of the dial do not
  // drift.
  void Show() override { targetTransform->transform.origin = Current(); }
};

// The angle is clockwise on the screen, however the target's parents are turned.
class RoundLogicButton final : public TransformDial<float> {
  void Read(Settings& settings) override { ReadPositions(settings, "degrees"); }

  void Show() override {
    // The target's own angle adds to that of its parents, so theirs is taken off first: for 90
    // under a parent turned by 30 the target gets 60. The parent's angle is read at this moment,
    // so a later turn of the parent counts only from the next Show.
    targetTransform->transform.degrees = Current() - targetTransform->Parent()->ToScreen().degrees;
  }
};

class ScaleLogicButton final : public TransformDial<Vec2> {
  void Read(Settings& settings) override { ReadPositions(settings, "scales"); }
  void Show() override { targetTransform->transform.scale = Current(); }
};

}  // namespace

void AddDials(ComponentTable& table) {
  table.Add<ColorLogicButton, ImageLogicButton, LetterLogicButton, MoveLogicButton, RoundLogicButton,
            ScaleLogicButton>();
}

}  // namespace brockwen
