// The camera, and the album that shows what it took.

#include <fmt/chrono.h>

#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/log.h"
#include "ui/components.h"

namespace brockwen {
namespace {

class CameraButton final : public Button {
  static constexpr float targetWidth = DesignSize.x;
  static constexpr float targetHeight = DesignSize.y;
  static constexpr float marginHeight = 120;  // From the screen's centre up to the room's.

  static constexpr double FlashSeconds = 0.3;

  void Read(Settings& settings) override {
    Button::Read(settings);
    settings.Required("flash", flash);
  }

  void OnClicked() override {
    SoundManager::Play("camera");
    // A second tap may come while the last flash is still fading. Stopping it hides the flash, so
    // that it does not get into the new picture.
    StopRoutine(flashing);
    StartRoutine(CreateScreenShot());
  }

  // Listed only once it is on the disk, so that a failure pushes no older one out.
  Routine CreateScreenShot() {
    // The picture is taken only at the end of the frame, after the tap's own changes, such as the
    // stopped flash.
    co_await EndOfFrame();
    Platform& platform = Engine::Current().platform;
    const std::string name = FileName(platform.device);
    try {
      platform.files.Write(name, platform.screen.CapturePng(RoomInPixels(platform.screen.SizeInPixels())));
    } catch (const std::runtime_error& error) {
      LogError("The screenshot {} could not be saved: {}", name, error.what());
      co_return;
    }
    DataManager::Instance().SaveScreenshotFile(name);
    // The id is kept so that the next tap can stop this flash.
    flashing = StartRoutine(Flash());
  }

  // After the picture was taken, so that it is not in it. However the routine ends, the flash is gone.
  Routine Flash() {
    // Remembers the fill's own alpha before the fade and puts it back at the end. Otherwise a
    // flash of alpha 0.8 stopped halfway would leave 0.4, and the next one would start from there.
    struct Gone {
      ~Gone() {
        fill.color.a = strongest;
        fill.Object().SetActive(false);
      }
      Fill& fill;
      const float strongest;
    } gone{*flash->Find<Fill>(), flash->Find<Fill>()->color.a};
    const FrameTime& time = Engine::Current().Time();
    const double began = time.game;
    flash->SetActive(true);
    // Starts at full strength and fades evenly: after 0.15 of the 0.3 seconds, half the alpha is
    // left. time is a reference, so time.game moves on with each frame.
    for (double passed = 0; passed < FlashSeconds; passed = time.game - began) {
      gone.fill.color.a = gone.strongest * static_cast<float>(1 - passed / FlashSeconds);
      co_await NextFrame();
    }
  }

  SceneObject* flash = nullptr;
  RoutineId flashing{};

  static std::string FileName(Device& device) {
    using namespace std::chrono;
    const UtcTime now = device.Now();
    // The part of the current second that has passed, 0 to 999. It is padded to three digits, 7
    // becoming 007, and tells apart pictures taken within one second.
    const auto millisecond = duration_cast<milliseconds>(now - floor<seconds>(now)).count();
    return fmt::format("{}Screenshot_{:%Y%m%d%H%M%S}{:03}.png", GameManager::Instance().ProjectName(),
                       device.ToLocalTime(now), millisecond);
  }

  // Finds the square that the room fills on the real screen. The smaller ratio is used, so that
  // the design area fits whichever way the screen is longer. On a screen twice the design size
  // both ways, scale is 2, the side is twice targetWidth, and the centre lies 240 pixels above the
  // screen's.
  static Rect RoomInPixels(Vec2 screen) {
    const float scale = std::min(screen.x / targetWidth, screen.y / targetHeight);
    const float side = scale * targetWidth;
    return Rect::Around({screen.x / 2, screen.y / 2 - scale * marginHeight}, {side, side});
  }
};

// Thumbnails, oldest first, and a page for one of them alone.
class ScreenshotDialog final : public Component {
  void Read(Settings& settings) override {
    settings.Required("listUI", listUI);
    settings.Required("detailUI", detailUI);
    settings.Required("message", message);
    settings.Required("images", images);
    settings.Required("detailImage", detailImage);
    // Offer makes operations for MostScreenshots slots, while ShowList fills one sprite for each
    // image. The two counts must agree, or a slot's operation could ask for a sprite that is not
    // there.
    settings.Check(
        "images", [this] { return images.size() == DataManager::MostScreenshots; },
        "needs one image for each screenshot that a game keeps");
  }

  // A slot's operations carry its index: TapImageButton0 opens the oldest.
  void Offer(Operations& operations) override {
    for (std::size_t slot = 0; slot < DataManager::MostScreenshots; ++slot) {
      // The slot is captured by value, since the operation runs long after the loop has ended.
      operations[fmt::format("TapImageButton{}", slot)] = [this, slot] { TapImageButton(slot); };
      operations[fmt::format("TapDeleteImageButton{}", slot)] = [this, slot] { TapDeleteImageButton(slot); };
    }
    operations["TapBackButton"] = [this] { TapBackButton(); };
  }

  void OnActivate() override { ShowList(); }

  void OnDeactivate() override {
    // The list, the thumbnails and the detail image all let go of their pictures first; the
    // release at the end is for pictures that are no longer used.
    sprites.clear();
    for (Image* image : images) image->picture = {};
    detailImage->picture = {};
    Engine::Current().platform.screen.ReleaseUnusedPictures();
  }

  // Rebuilds the list from the saved file names and always ends on the list page. Slots beyond the
  // last file get an empty picture and are hidden, so with three files slots 0 to 2 show and the
  // rest do not.
  void ShowList() {
    screenshotFiles = DataManager::Instance().GetScreenshotFiles();
    message->SetActive(screenshotFiles.empty());
    sprites.clear();
    for (std::size_t slot = 0; slot < images.size(); ++slot) {
      sprites.push_back(slot < screenshotFiles.size() ? getSprite(slot) : Picture());
      Show(*images[slot], sprites[slot]);
    }
    ShowDetailPage(false);
  }

  // No picture for a file that is gone, or cannot be read or decoded.
  Picture getSprite(std::size_t slot) const {
    try {
      auto bytes = Engine::Current().platform.files.Read(screenshotFiles[slot]);
      return bytes ? PictureFromPng(std::move(*bytes)) : Picture();
    } catch (const std::system_error& error) {
      LogWarning("{}", error.what());
      return {};
    }
  }

  void TapImageButton(std::size_t slot) {
    SoundManager::Play("button");
    // Reuses the picture that ShowList has loaded, so the file is not read again.
    Show(*detailImage, sprites.at(slot));
    ShowDetailPage(true);
  }

  void TapDeleteImageButton(std::size_t slot) {
    SoundManager::Play("button");
    DataManager::Instance().DeleteScreenshotFile(screenshotFiles.at(slot));
    // Later files move up after a deletion: without slot 1, the file of slot 2 is now in slot 1.
    // Names and sprites must therefore be reloaded together before the next tap.
    ShowList();
  }

  void TapBackButton() {
    SoundManager::Play("cancel");
    ShowDetailPage(false);
  }

  // Exactly one of the two pages is active after this.
  void ShowDetailPage(bool shown) {
    listUI->SetActive(!shown);
    detailUI->SetActive(shown);
  }

  static void Show(Image& image, const Picture& picture) {
    image.picture = picture;
    // An empty picture hides the whole object, so no blank image is left standing.
    image.Object().SetActive(static_cast<bool>(picture));
  }

  SceneObject* listUI = nullptr;
  SceneObject* detailUI = nullptr;
  SceneObject* message = nullptr;
  std::vector<Image*> images;
  Image* detailImage = nullptr;

  std::vector<std::string> screenshotFiles;
  std::vector<Picture> sprites;  // One for each slot.
};

}  // namespace

void AddScreenshotComponents(ComponentTable& table) { table.Add<CameraButton, ScreenshotDialog>(); }

}  // namespace brockwen
