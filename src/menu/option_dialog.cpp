/*
 * Shows the ads settings button according to the consent status, and opens the consent popup from
 * it.
 */
#include "menu/option_dialog.h"

#include "ads/admob_manager.h"
#include "engine/engine.h"
#include "platform/services/consent_service.h"

namespace brockwen {

void OptionDialog::Offer(Operations& operations) {
  operations["ClickAdsSettings"] = [this] { ClickAdsSettings(); };
}

void OptionDialog::OnStart() {
  const ConsentStatus status = Engine::Current().platform.services.consent->Status();
  // Only NotRequired hides the button; any other status leaves it in view.
  adsSettingsButton->SetActive(status != ConsentStatus::NotRequired);
}

void OptionDialog::ClickAdsSettings() {
  constexpr auto PopupClosed = [] {};  // The dialog stays as it was.
  AdmobManager::Instance().ShowConsentPopup(PopupClosed);
}

}  // namespace brockwen
