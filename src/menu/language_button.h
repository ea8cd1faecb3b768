#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace brockwen {

// Chooses a language, and reloads the scene so that every label reads its text anew.
class LanguageButton final : public Button {
 public:
  void Read(Settings& settings) override { settings.Required("language", language); }
  void OnClicked() override;

 private:
  std::string language;
};

}  // namespace brockwen
