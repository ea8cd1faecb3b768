/*
 * On OK, deletes the screenshots and clears the package cache, then swaps the question for the
 * outcome.
 */
#include "menu/delete_dialog.h"

#include "core/asset_manager.h"
#include "core/sound_manager.h"
#include "engine/engine.h"
#include "engine/guarded.h"

namespace brockwen {

void DeleteDialog::Read(Settings& settings) {
  settings.Required("confirmMessage", confirmMessage);
  settings.Required("completeMessage", completeMessage);
  settings.Required("errorMessage", errorMessage);
}

void DeleteDialog::Offer(Operations& operations) {
  operations["OnClickOK"] = [this] { OnClickOK(); };
}

void DeleteDialog::OnClickOK() {
  SoundManager::Play("button");
  // Lets go of the current package before the cache that holds packages is cleared.
  AssetManager::Instance().SetBundle(nullptr);
  Platform& platform = Engine::Current().platform;
  for (const std::string& name : platform.files.List("Screenshot")) {
    // The guard is around each file, not the loop, so that one failure does not end the rest.
    RunGuarded([&] { platform.files.Delete(name); });
  }
  showMessage(platform.packages.ClearCache() ? MessageTypes::Complete : MessageTypes::Error);
}

// Exactly one of the three messages is active after this.
void DeleteDialog::showMessage(MessageTypes type) {
  confirmMessage->SetActive(type == MessageTypes::Confirm);
  completeMessage->SetActive(type == MessageTypes::Complete);
  errorMessage->SetActive(type == MessageTypes::Error);
}

}  // namespace brockwen
