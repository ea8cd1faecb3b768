#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "replay/player.h"

namespace brockwen {

// The real menu, in a program whose games are empty scenes and whose packages lie where the test puts them.
class MenuFixture : public testing::Test {
 protected:
  MenuFixture();
  void TearDown() override;

  // Starts the program, with the menu as the test has changed it.
  void Open();
  // Of the first component of that type in the menu.
  nlohmann::json& SettingsOf(const std::string& type);
  // A package that holds the one text "name", and says that it is `label`.
  std::string PackageNamed(const std::string& name, const std::string& label);
  // The name of the package that the program holds; empty when it holds none.
  std::string HeldPackage();

  bool Shows(const std::string& objectName) { return player->Program().FindByName(objectName) != nullptr; }
  int SceneIndex() { return player->Program().SceneIndex(); }
  void BackToMenu();
  std::vector<std::string> TakeSounds() { return std::exchange(player->Device().audio.heard, {}); }
  std::vector<std::string> TakeWarnings() { return player->log.Take(LogLevel::Warning); }

  TemporaryFolder program;
  nlohmann::json menu;
  std::function<void(Headless&)> prepare;
  std::optional<Player> player;
};

}  // namespace brockwen
