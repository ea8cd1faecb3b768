// Small components that any scene may place.

#include <algorithm>

#include "core/escape_game_utils.h"
#include "core/room_manager.h"
#include "core/save_file_manager.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/components.h"

namespace brockwen {
namespace {

// Six components that a scene places and configures through its settings. Each takes its values in
// Read; the buttons then act in OnClicked, while the others do their work in OnStart. They share
// no members and reach the rest of the program through the engine and the managers. The sound
// setting lives in a save file, so it outlasts the button that changed it. AddSmallControls puts
// all six in the component table, the one way to them from outside the unnamed namespace.
class LoadSceneButton final : public Button {
  void Read(Settings& settings) override { settings.Required("sceneIndex", sceneIndex); }

  void OnClicked() override {
    Engine& engine = Engine::Current();
    // A tap during a fade is dropped before the sound is played, so it neither clicks nor starts a
    // second fade.
    if (engine.IsFading()) return;
    SoundManager::Play("button");
    engine.FadeToScene(sceneIndex, OpaqueBlack, EscapeGameUtils::FADE_MULTIPLIER);
  }

  int sceneIndex = 0;
};

// One setting for the whole application. What is saved is whether the sound is off.
class SoundButton final : public Button {
  static constexpr char SAVE_KEY_SOUND_SETTINGS[] = "sound_setting";
  static constexpr char SOUND_FILE[] = "escape_game_sound";

  void Read(Settings& settings) override {
    settings.Required("enableSprite", enableSprite);
    settings.Required("disableSprite", disableSprite);
    settings.Own(buttonImage);
  }

  // Applies the saved setting to the audio device as well as to the picture.
  void OnStart() override { changeSoundSettings(LoadSoundSetting()); }

  void OnClicked() override {
    // Asked for before the mute changes, so the tap that turns the sound off still clicks while it
    // is on.
    SoundManager::Play("button");
    // The state comes from the save and not from a member: a saved false (sound on) gives off =
    // true, which is stored first and then applied.
    const bool off = !LoadSoundSetting();
    SaveSoundSetting(off);
    changeSoundSettings(off);
  }

  static bool LoadSoundSetting() {
    return SaveFileManager::LoadOr(SAVE_KEY_SOUND_SETTINGS, SOUND_FILE, false);
  }
  static void SaveSoundSetting(bool off) { SaveFileManager::Save(SAVE_KEY_SOUND_SETTINGS, off, SOUND_FILE); }

  // Picture and mute are set here from the same flag, so the button cannot show one state while
  // the device has the other.
  void changeSoundSettings(bool off) {
    buttonImage->picture = off ? disableSprite : enableSprite;
    Engine::Current().platform.audio.SetMuted(off);
  }

  Picture enableSprite;
  Picture disableSprite;
  // Set in Read and used without a null test, so Read has to run before OnStart.
  Image* buttonImage = nullptr;
};

class ArrowButton final : public Button {
 public:
  using Directions = brockwen::Directions;

  void SetEnabled(bool enabled) { interactable = enabled; }

 private:
  void Read(Settings& settings) override { settings.Required("arrowDirection", arrowDirection); }
  void OnClicked() override { RoomManager::Instance().ChangeDirection(arrowDirection); }

  Directions arrowDirection = Directions::Left;
};

// Hides its object on one platform, unless it belongs to the advertising or the review. Every build so far
// counts as Android.
class HidePlatformObject final : public Component {
  void Read(Settings& settings) override {
    settings.Optional("hideAndroid", hideAndroid);
    settings.Optional("hideIOS", hideIOS);
    settings.Optional("isAds", isAds);
    settings.Optional("isReview", isReview);
  }

  void OnStart() override {
    if (hideAndroid && !isAds && !isReview) Object().SetActive(false);
  }

  bool isAds = false;
  bool isReview = false;
  bool hideAndroid = false;
  bool hideIOS = false;
};

// A change of language reloads the scene, so only a label that outlasts scenes is ever set again.
class LocalizedText final : public Component {
  void Read(Settings& settings) override { settings.Required("textId", textId); }

  void OnStart() override {
    Show();
    // The callback captures this, so the subscription is a member and goes when the component
    // does.
    reloaded = EscapeTextManager::TablesReloaded.Subscribe([this] { Show(); });
  }

  void Show() {
    if (Label* label = Object().Find<Label>()) label->SetText(TextManager::Get(textId));
  }

  TextId textId;
  Subscription reloaded;
};

// Opens the address for the device's language, which need not be the language chosen in the menu.
class OpenURLButton final : public Button {
  struct URLData {
    void Read(Settings& settings) {
      settings.Required("Language", Language);
      settings.Required("AndroidURL", AndroidURL);
      settings.Optional("IosURL", IosURL);
    }

    std::string Language;
    std::string AndroidURL;
    std::string IosURL;
  };

  void Read(Settings& settings) override {
    settings.Required("urlList", urlList);
    settings.Optional("defaultIndex", defaultIndex);
  }

  void OnClicked() override {
    SoundManager::Play("button");
    Device& device = Engine::Current().platform.device;
    device.OpenAddress(AddressFor(device.Language()));
  }

  std::string AddressFor(const std::string& language) const {
    // Compares the whole string, case included, so an entry for "en" does not answer "en-US". The
    // first of two equal entries wins.
    const auto match = std::ranges::find(urlList, language, &URLData::Language);
    if (match != urlList.end()) return getURL(*match);
    // The fallback index comes from the settings and is checked at both ends. With two entries, -1
    // and 2 both give an empty address, as does the default 0 with an empty list.
    return defaultIndex >= 0 && defaultIndex < std::ssize(urlList) ? getURL(urlList[defaultIndex]) : "";
  }

  static std::string getURL(const URLData& entry) { return entry.AndroidURL; }

  int defaultIndex = 0;
  std::vector<URLData> urlList;
};

}  // namespace

void AddSmallControls(ComponentTable& table) {
  table.Add<LoadSceneButton, SoundButton, ArrowButton, HidePlatformObject, LocalizedText, OpenURLButton>();
}

}  // namespace brockwen
