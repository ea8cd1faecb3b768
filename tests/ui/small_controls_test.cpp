/*
 * Checks the shell's small controls: arrows, the sound switch, links, objects hidden by platform,
 * and whether labels fit their boxes. The fixture's constructor describes four rooms that hold the
 * cases, and the tests play scripts in them, then look at the scene, the saved settings or what
 * the headless device has recorded.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/shell_fixture.h"

namespace brockwen {
namespace {

class SmallControls : public ShellFixture {
 protected:
  // The link lists Japanese twice, to show that the first entry wins, while the dead link's
  // defaultIndex of 1 lies beyond its list of one.
  SmallControls()
      : ShellFixture(R"(
Room01:
  art: grid.svg
  Room: {leftRoom: Room02, rightRoom: Room03, downRoom: Room04}
  children:
    link:
      over: spot-1
      OpenURLButton:
        defaultIndex: 1
        urlList:
          - {Language: Japanese, AndroidURL: "https://example.com/ja", IosURL: "https://example.com/other"}
          - {Language: English, AndroidURL: "https://example.com/en"}
          - {Language: Japanese, AndroidURL: "https://example.com/second"}
    deadLink:
      over: spot-2
      OpenURLButton: {defaultIndex: 1, urlList: [{Language: Japanese, AndroidURL: "https://example.com/ja"}]}
    hidden: {HidePlatformObject: {hideAndroid: true}}
    ofAds: {HidePlatformObject: {hideAndroid: true, isAds: true}}
    ofReview: {HidePlatformObject: {hideAndroid: true, isReview: true}}
    hiddenElsewhere: {HidePlatformObject: {hideIOS: true}}
Room02: {art: grid.svg, Room: {downRoom: Room01}}
Room03: {art: grid.svg, Room: {downRoom: Room01}}
Room04: {art: grid.svg}
)") {}
};

TEST_F(SmallControls, EachArrowLeadsSilentlyToItsNeighbour) {
  // Of the last two taps down, one returns from Room03 to Room01 and the other goes on to Room04.
  // The closing "expect sounds" names none, so a sound from any arrow would fail it.
  Run(R"(
    tap left
    expect room Room02
    tap down
    tap right
    expect room Room03
    tap down x2
    expect room Room04
    expect sounds)");
}

TEST_F(SmallControls, TheSoundSwitchHoldsForTheWholeProgramAndItsNextRun) {
  // Looks the control up at each call, so that it serves after the restart too.
  const auto face = [&] { return player.Control("sound").Find<Image>()->picture.Name(); };
  Run("tap home\ntap closeAd");
  player.Device().audio.heard.clear();
  EXPECT_EQ(face(), "ui/sound-on");
  Run("tap sound\nexpect sounds button");
  // True stands for muted: the next run reads it and shows the sound-off face.
  EXPECT_TRUE(SaveFileManager::Load("sound_setting", "escape_game_sound", false));

  Run("restart\nenter ruvenna");
  EXPECT_EQ(face(), "ui/sound-off");
  // The tap that mutes was still heard above, but the one that unmutes is silent; the next button
  // sounds again.
  Run("tap sound\nexpect sounds\ntap continue\nexpect sounds button");
}

TEST_F(SmallControls, ALinkOpensTheFirstAddressOfTheDevicesLanguageElseTheDefaultElseNothing) {
  HeadlessDevice& device = player.Device().device;
  device.language = "Japanese";
  Run("tap link");
  // No entry is for "Unknown", so the link falls back to index 1, the English one. The dead link
  // has no entry there and opens nothing, which leaves two addresses after three taps.
  device.language = "Unknown";
  Run("tap link\ntap deadLink");
  EXPECT_THAT(device.openedAddresses,
              testing::ElementsAre("https://example.com/ja", "https://example.com/en"));
}

TEST_F(SmallControls, OnlyWhatIsHiddenForThisPlatformAndServesNeitherAdsNorReviewGoes) {
  EXPECT_FALSE(InView("hidden").IsActive());
  for (const char* name : {"ofAds", "ofReview", "hiddenElsewhere"})
    EXPECT_TRUE(InView(name).IsActive()) << name;
}

TEST_F(SmallControls, EveryTextOfTheShellFitsItsBoxInBothLanguages) {
  for (const auto& [language, start] : {std::pair{"English", "Start"}, {"Japanese", "はじめから"}}) {
    Run(fmt::format("restart {}\nenter ruvenna", language));
    EXPECT_TRUE(Reads(start));
    Run("tap continue\ntap hint\ntap watch\ntap closeAd");

    // A label has its text once it has been shown.
    SceneObject& scene = *Object("game").Parent();
    // Hidden objects are shown as well, so that their labels are measured and not just those the
    // script has reached.
    scene.ForEach([](SceneObject& object) { object.SetActive(true); });
    player.Wait(0.1);
    scene.ForEach([](SceneObject& object) {
      Label* label = object.Find<Label>();
      EXPECT_TRUE(!label || label->Fits()) << object.Path() << ": " << label->Text();
    });
  }
}

}  // namespace
}  // namespace brockwen
