#pragma once

#include <string>

#include "core/params.h"
#include "core/singleton_component.h"

namespace brockwen {

class ItemDialog;
class OriginalManager;

// The root of a game scene: its identity, its interface and dialogs, and its frame animations.
class GameManager final : public SceneSingleton<GameManager> {
 public:
  void Read(Settings& settings) override;
  void Offer(Operations& operations) override;

  const std::string& GameTitle() const { return gameTitle; }
  const std::string& ProjectName() const { return projectName; }
  const brockwen::OriginalManager& OriginalManager() const { return *originalManager; }

  void ShowGame();
  void HideGame();
  bool IsGameActive() const { return game->IsActive(); }
  // How every game ends: "correct", the clear mark, the clear dialog. The progress stays, so play can go on.
  void EndGame();

  void ShowUI() { SetUIShown(true); }
  void HideUI() { SetUIShown(false); }
  void ShowItemDialog(ItemTypes itemType);
  void HideItemDialog();
  void ShowHintDialog() { SetShown(hintDialog, true); }
  void HideHintDialog() { SetShown(hintDialog, false); }
  void ShowHelpDialog() { SetShown(helpDialog, true); }
  void HideHelpDialog() { SetShown(helpDialog, false); }
  void ShowClearDialog() { SetShown(clearDialog, true); }
  void HideClearDialog() { SetShown(clearDialog, false); }
  void ShowReviewDialog() { SetShown(reviewDialog, true); }
  void HideReviewDialog() { SetShown(reviewDialog, false); }

  // Plays the frames with the interface hidden and deaf. `inputUI`, when given, is hidden and stays so. The
  // last frame stays on the image.
  Routine DoAnime(Image& image, const AnimeParam& animeParams, SceneObject* inputUI);
  Routine DoAnimeWithoutHide(Image& image, const AnimeParam& animeParams);

  bool GotItem(const GetParam& param) const;
  bool WasItemUsed(const UseParam& param) const;

 private:
  void OnStart() override { HideGame(); }
  void SetUIShown(bool shown);

  std::string gameTitle;
  std::string projectName;
  brockwen::OriginalManager* originalManager = nullptr;
  SceneObject* game = nullptr;
  SceneObject* commonUI = nullptr;
  SceneObject* itemUI = nullptr;
  CanvasGroup* gameCanvasGroup = nullptr;
  CanvasGroup* itemDialogCanvasGroup = nullptr;
  SceneObject* itemDialog = nullptr;  // The game's ItemDialog is on it or below it.
  SceneObject* hintDialog = nullptr;
  SceneObject* clearDialog = nullptr;
  SceneObject* helpDialog = nullptr;
  SceneObject* reviewDialog = nullptr;
};

}  // namespace brockwen
