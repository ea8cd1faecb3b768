// How the states of the drawings follow the progress. The packer places these three from a scene's `world`
// and `when`; no scene names them.

#include <map>

#include "core/asset_manager.h"
#include "core/components.h"
#include "core/condition.h"
#include "core/data_manager.h"
#include "engine/canvas.h"
#include "engine/component_table.h"
#include "engine/widgets/image.h"

namespace brockwen {
namespace {

template <class Value>
struct ByName : std::map<std::string, Value> {};

template <class Value>
void ReadValue(const Setting& setting, ByName<Value>& values) {
  for (const auto& [name, entry] : setting.Entries()) ReadValue(entry, values[name]);
}

class World final : public SceneSingleton<World> {
 public:
  void Read(Settings& settings) override { settings.Optional("states", states); }
  bool IsOn(const std::string& state) const { return states.at(state); }

 private:
  ByName<Condition> states;
};

// Keeps its object active exactly while some states are on and others off.
class ShowWhen final : public Component {
  void Read(Settings& settings) override {
    settings.Optional("on", on);
    settings.Optional("off", off);
  }

  void OnCreate() override {
    changed = DataManager::Instance().Changed.Subscribe([this] {
      const auto isOn = [](const std::string& state) { return World::Instance().IsOn(state); };
      Object().SetActive(std::ranges::all_of(on, isOn) && std::ranges::none_of(off, isOn));
    });
  }

  std::vector<std::string> on;
  std::vector<std::string> off;
  Subscription changed;
};

// Lies over the part of a view's picture that some states change, and shows that part as they now stand.
class WorldPatch final : public Component {
  void Read(Settings& settings) override {
    settings.Required("states", states);
    settings.Required("patches", patches);
  }

  void Draw(Canvas& canvas) override {
    const auto looks = patches.find(Object().Parent()->Find<Image>()->picture.Name());
    if (looks == patches.end()) return;
    std::size_t look = 0;
    for (std::size_t bit = 0; bit < states.size(); ++bit) look |= World::Instance().IsOn(states[bit]) << bit;
    const std::string& name = looks->second.at(look);
    if (name.empty()) return;
    if (name != picture.Name()) picture = AssetManager::Instance().GetSprite(name);
    canvas.Add(Shape::Sprite{picture}, canvas.Box());
  }

  std::vector<std::string> states;
  // For each picture of the view, a patch for each combination of the states; "" where the picture is right.
  ByName<std::vector<std::string>> patches;
  Picture picture;
};

}  // namespace

void AddWorldComponents(ComponentTable& table) { table.Add<World, ShowWhen, WorldPatch>(); }

}  // namespace brockwen
