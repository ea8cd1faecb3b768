#pragma once

#include <memory>

#include "core/condition.h"
#include "pack/content.h"
#include "replay/player.h"

namespace brockwen {

// Whether what a view shows agrees with the progress, as the scene's `world` sees it. The states of the world
// that an object's pictures name are its own to draw: the packer lays no patch for them, so the picture that
// the object shows must have each of them on or off as the world has it now.
class WorldCheck final {
 public:
  explicit WorldCheck(const pack::Compiled& compiled);
  // Of a game of content/games, compiled once.
  static std::shared_ptr<const WorldCheck> OfGame(const std::string& project);

  // Throws a ReplayError where a picture in the view disagrees.
  void Inspect(Player& player, SceneObject& view) const;

 private:
  struct Drawn {
    pack::Look look;
    pack::Names owned;  // The world's states that the object draws by its pictures, less those held off here.
  };

  bool Agrees(const Drawn& drawn, const std::string& name) const;

  std::map<std::string, Drawn> pictures;
  nlohmann::json worldStates;
  mutable std::map<std::string, Condition> conditions;
  mutable std::map<std::string, bool> agreements;  // By picture and states.
};

}  // namespace brockwen
