#pragma once

#include <gmock/gmock.h>

#include "core/save_file_manager.h"
#include "core/text_manager.h"
#include "support/test_game.h"

namespace brockwen {

// The test game in its shell, started, with the local stand-ins for advertising.
class ShellFixture : public testing::Test, protected StartedGame {
 protected:
  explicit ShellFixture(const std::string& views = "Room01: {art: grid.svg}") : StartedGame(views) {}

  using StartedGame::Run;

  bool Reads(const std::string& text) { return std::ranges::count(player.Texts(), text) > 0; }
  bool Reads(int textId) { return Reads(TextManager::Get(textId)); }

  // Active or not. A name that the shell uses twice gives the first.
  SceneObject& Object(const std::string& name) {
    SceneObject* found = nullptr;
    player.Program().Root().ForEach([&](SceneObject& each) {
      if (!found && each.name == name) found = &each;
    });
    if (!found) throw ReplayError("the scene has no " + name);
    return *found;
  }

  // Whether an advertisement greets the player who now leaves for an hour and comes back.
  bool IsGreetedOnReturn() {
    Run("background\nwait 3600\nforeground");
    const bool greeted = player.CanTap("closeAd");
    if (greeted) player.Tap("closeAd");
    return greeted;
  }

  template <class T>
  static T Saved(const std::string& key, T otherwise) {
    return SaveFileManager::Load(key, TestGame::Project, otherwise);
  }
};

}  // namespace brockwen
