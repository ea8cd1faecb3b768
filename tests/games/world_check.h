#pragma once

#include <memory>

#include "core/condition.h"
#include "pack/content.h"
#include "replay/player.h"

namespace brockwen {

// Whether what a view shows agrees with the progress, as the scene's `world` sees it. The states of the world
// that an object's pictures tell apart are its own to draw, for the packer lays no patch for them: when the
// picture that it shows has one of them otherwise than the world, while another of its pictures that looks
// different, of the same drawing and frame, has them all as the world has them, it has chosen the wrong one.
class WorldCheck final {
 public:
  explicit WorldCheck(const pack::Compiled& compiled);
  // Of a game of content/games, compiled once.
  static std::shared_ptr<const WorldCheck> OfGame(const std::string& project);

  // Throws a ReplayError where a picture in the view disagrees.
  void Inspect(Player& player, SceneObject& view) const;

 private:
  struct Drawn {
    std::string owner;
    pack::Names on;     // Of the states that its owner tells apart.
    pack::Names asked;  // Those that its owner tells apart, less those that it holds off.
    std::string look;   // Equal for pictures that look the same.
    std::string frame;  // Equal for pictures of the same drawing and frame.
  };

  bool Agrees(const Drawn& drawn) const;

  std::map<std::string, Drawn> pictures;
  std::map<std::string, std::vector<std::string>> picturesOf;
  nlohmann::json worldStates;
  mutable std::map<std::string, Condition> conditions;
};

}  // namespace brockwen
