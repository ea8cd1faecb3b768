#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "menu/icon_data.h"

namespace brockwen {

class Image;
class Label;
class StageSelectManager;

// One card of the menu. A tap downloads its game and enters it, or opens its promotion's store page.
class RowIconCellView final : public Component {
 public:
  static constexpr int RetryCount = 3;
  static constexpr int DownloadTimeoutSeconds = 20;

  void Read(Settings& settings) override;
  void Offer(Operations& operations) override;

  // Null leaves the cell empty.
  void SetData(const IconData* entry);

  bool IsClear() const;
  // Saves the mark, and leaves it to ShowClearStatus to show it.
  void SetClearStatus(bool clear);
  void ShowClearStatus();

  void OnClicked();
  void OnLongPress();

 private:
  void OnDestroy() override { ReleaseDownloadLock(); }

  Routine DownloadAssets(int targetSceneIndex, std::string targetProjectName,
                         std::uint32_t targetAssetVersion, StageSelectManager& dialogs);
  void ReleaseDownloadLock();

  SceneObject* container = nullptr;
  Image* iconImage = nullptr;
  Label* titleText = nullptr;
  Image* clearImage = nullptr;
  Picture checkOnSprite;
  Picture checkOffSprite;
  SceneObject* adsImage = nullptr;

  bool isAds = false;
  std::string appURL;
  int sceneIndex = 0;
  std::string projectName;
  std::uint32_t assetVersion = 0;

  // One download at a time, among all cells.
  static inline bool isDownloading = false;
  bool ownsDownload = false;
};

}  // namespace brockwen
