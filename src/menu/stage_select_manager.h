#pragma once

#include "engine/component.h"

namespace brockwen {

class CheckClearDialog;

// Leads the cells of the list to the menu's dialogs.
class StageSelectManager final : public Component {
 public:
  // The one on the object tagged "StageSelectManager". Throws when the scene has none.
  static StageSelectManager& Find();

  void Read(Settings& settings) override;

  CheckClearDialog& GetCheckClearDialog() const { return *checkClearDialog; }
  SceneObject& GetLoadingDialog() const { return *loadingDialog; }
  SceneObject& GetErrorDialog() const { return *errorDialog; }

 private:
  CheckClearDialog* checkClearDialog = nullptr;
  SceneObject* loadingDialog = nullptr;
  SceneObject* errorDialog = nullptr;
};

}  // namespace brockwen
