// The shapes of the zoomed view's operations, through the test game's dialog: the key turns over to the
// bell, the apple is cut into a coin, the saw and the pear make a gem, and the plum melts into a pear.

#include <gmock/gmock.h>

#include "engine/widgets/image.h"
#include "support/test_game.h"

namespace brockwen {
namespace {

TEST(ZoomedView, TurnsReplacesAndJoinsOnlyWhatItsHotspotServes) {
  StartedGame game("Room01: {art: grid.svg}");
  game.Give({"key", "saw", "apple", "pear", "plum"});
  const struct {
    const char* commands;
    const char* shows;
    const char* sounds;
  } steps[] = {
      {"item key\nitem key\ntap turn\nexpect bar key saw apple pear plum", "bell", "item item item"},
      {"tap turn", "key", "item"},
      {"item saw\nitem saw\ntap join", "saw", "item item"},
      {"item apple\ntap join\nexpect bar key saw apple pear plum", "saw", "item"},
      {"item pear\ntap join\nexpect bar key gem apple plum", "gem", "item hammer"},
      {"item apple\nitem apple\ntap cut\nexpect bar key gem coin plum", "coin", "item item sickle"},
  };
  for (const auto& [commands, shows, sounds] : steps) {
    SCOPED_TRACE(commands);
    game.Run(commands);
    const std::string name = game.player.Program().FindByName("itemView")->Find<Image>()->picture.Name();
    EXPECT_EQ(name.substr(name.rfind('/') + 1), shows);
    EXPECT_EQ(fmt::to_string(fmt::join(std::exchange(game.player.Device().audio.heard, {}), " ")), sounds);
  }
}

TEST(ZoomedView, AnAnimatedChangeIsMadeFirstAndReopensTheViewOnItsResult) {
  StartedGame game("Room01: {art: grid.svg}");
  game.Give({"saw", "plum"});
  game.Run("item plum\nitem plum\nhurry tap melt");
  SceneObject& view = *game.player.Program().FindByName("itemView");
  EXPECT_THAT(view.Find<Image>()->picture.Name(), testing::EndsWith("/molten"));
  EXPECT_THAT(game.player.Bar(), testing::ElementsAre("saw", "pear"));
  EXPECT_FALSE(game.player.CanTap("closeItem") || game.player.CanTap("slot1") || game.player.CanTap("home"));

  game.Run("wait 1\nitem saw\ntap join\nexpect bar gem\nexpect sounds item item fire item hammer");
  EXPECT_TRUE(view.IsActive());
}

}  // namespace
}  // namespace brockwen
