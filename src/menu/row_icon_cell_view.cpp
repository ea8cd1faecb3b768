/*
 * Shows one menu entry, a game or an advertisement, and acts on taps and long presses. A tap on an
 * advertisement opens its address; a tap on a game starts a routine that fetches the package,
 * hands it to AssetManager and fades to the game's scene. A long press on a game opens the dialog
 * for its clear mark. The title on the label doubles as the key of that mark.
 */
#include "menu/row_icon_cell_view.h"

#include "core/asset_manager.h"
#include "core/escape_game_utils.h"
#include "core/save_file_manager.h"
#include "core/sound_manager.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "menu/check_clear_dialog.h"
#include "menu/download_manager.h"
#include "menu/stage_select_manager.h"
#include "menu/stages.h"
#include "platform/log.h"

namespace brockwen {
namespace {

constexpr double RetryDelaySeconds = 1;

Picture AnyOf(const std::vector<Picture>& pictures) {
  // An empty list has no index to draw, so it gives an empty picture.
  if (pictures.empty()) return {};
  return pictures[Engine::Current().platform.device.RandomBelow(static_cast<int>(pictures.size()))];
}

}  // namespace

void RowIconCellView::Read(Settings& settings) {
  settings.Required("container", container);
  settings.Required("iconImage", iconImage);
  settings.Required("titleText", titleText);
  settings.Required("clearImage", clearImage);
  settings.Required("checkOnSprite", checkOnSprite);
  settings.Required("checkOffSprite", checkOffSprite);
  settings.Required("adsImage", adsImage);
}

void RowIconCellView::Offer(Operations& operations) {
  operations["OnClicked"] = [this] { OnClicked(); };
  operations["OnLongPress"] = [this] { OnLongPress(); };
}

void RowIconCellView::SetData(const IconData* entry) {
  container->SetActive(entry != nullptr);
  // A cell without an entry is hidden and keeps its old fields.
  if (!entry) return;

  isAds = entry->isAds;
  titleText->SetText(entry->title);
  SetShown(adsImage, isAds);
  SetShown(clearImage, !isAds);
  if (isAds) {
    appURL = entry->appURL;
    iconImage->picture = AnyOf(entry->adsImages);
  } else {
    iconImage->picture = entry->iconImage;
    sceneIndex = entry->sceneIndex;
    projectName = entry->projectName;
    assetVersion = entry->assetVersion;
    // Must come after the title is set, as the mark is looked up by the label's text.
    ShowClearStatus();
  }
}

bool RowIconCellView::IsClear() const {
  // A game with no saved mark counts as not clear. A changed title starts without its old mark.
  return SaveFileManager::LoadOr(titleText->Text(), ClearMarksFile, false);
}

void RowIconCellView::SetClearStatus(bool clear) {
  SaveFileManager::Save(titleText->Text(), clear, ClearMarksFile);
}

void RowIconCellView::ShowClearStatus() { clearImage->picture = IsClear() ? checkOnSprite : checkOffSprite; }

void RowIconCellView::OnClicked() {
  Engine& engine = Engine::Current();
  if (isAds) return engine.platform.device.OpenAddress(appURL);
  // One download at a time, and none while a scene change is under way.
  if (engine.IsFading() || isDownloading) return;

  SoundManager::Play("button");
  StageSelectManager& dialogs = StageSelectManager::Find();
  // The dialog also holds the list still, so that this cell is not recycled while its routine runs.
  dialogs.GetLoadingDialog().SetActive(true);
  ownsDownload = isDownloading = true;
  StartRoutine(DownloadAssets(sceneIndex, projectName, assetVersion, dialogs));
}

void RowIconCellView::OnLongPress() {
  if (isAds) return;
  CheckClearDialog& dialog = StageSelectManager::Find().GetCheckClearDialog();
  dialog.SetRowIconCellView(*this);
  dialog.ShowDialog();
}

// The game's details are taken by value, so the routine keeps its own copies across its waits.
Routine RowIconCellView::DownloadAssets(int targetSceneIndex, std::string targetProjectName,
                                        std::uint32_t targetAssetVersion, StageSelectManager& dialogs) {
  Engine& engine = Engine::Current();
  AssetManager& assets = AssetManager::Instance();
  const std::string address = DownloadManager::Instance().GetDownloadURL() + targetProjectName;
  // Drops the package of an earlier game; otherwise the loop below would find a bundle and fetch
  // nothing.
  assets.SetBundle(nullptr);

  for (int attempt = 1; attempt <= RetryCount && !assets.Bundle(); ++attempt) {
    // The first attempt starts at once, so three attempts would wait twice, one second each.
    if (attempt > 1) co_await RealSeconds(RetryDelaySeconds);
    const auto request =
        engine.platform.packages.Fetch(address, PackageLabel(targetProjectName, targetAssetVersion),
                                       targetAssetVersion, DownloadTimeoutSeconds);
    // The request lives in the routine's frame, so the reference stays valid during the wait.
    co_await Until([&request] { return request->IsDone(); });

    const FetchOutcome& outcome = request->Outcome();
    if (outcome.result == FetchResult::Success) {
      assets.SetBundle(outcome.package);
    } else {
      LogWarning("The asset package download failed ({}/{}): {}, {}, URL: {}", attempt, RetryCount,
                 NameOf(outcome.result), outcome.error, address);
    }
  }

  // Released before the fade, during which IsFading turns taps on games away.
  ReleaseDownloadLock();
  if (assets.Bundle()) {
    engine.FadeToScene(targetSceneIndex, OpaqueBlack, EscapeGameUtils::FADE_MULTIPLIER);
    // This routine ends with the menu, so it outlasts the fade only when the game's scene would not open.
    co_await Until([&engine] { return !engine.IsFading(); });
  }
  // Reached when every attempt has failed, or when the fade has ended and the menu is still here.
  dialogs.GetLoadingDialog().SetActive(false);
  dialogs.GetErrorDialog().SetActive(true);
}

void RowIconCellView::ReleaseDownloadLock() {
  // Only the cell that took the lock gives it back, so a call on another cell leaves a running
  // download locked.
  if (ownsDownload) ownsDownload = isDownloading = false;
}

}  // namespace brockwen
