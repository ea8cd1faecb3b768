#pragma once

#include "engine/component.h"

namespace brockwen {

// Offers the consent form again, wherever consent may be needed.
class OptionDialog final : public Component {
 public:
  void Read(Settings& settings) override { settings.Required("adsSettingsButton", adsSettingsButton); }
  void Offer(Operations& operations) override;

  void ClickAdsSettings();

 private:
  void OnStart() override;

  SceneObject* adsSettingsButton = nullptr;
};

}  // namespace brockwen
