/*
 * Finds the menu's one dialog holder by tag, and fills the references that its getters
 * dereference, so Read must come before them.
 */
#include "menu/stage_select_manager.h"

#include "engine/engine.h"
#include "menu/check_clear_dialog.h"

namespace brockwen {

StageSelectManager& StageSelectManager::Find() {
  const SceneObject* tagged = Engine::Current().FindByTag("StageSelectManager");
  // A missing object and a tagged object without the component end in the same error.
  auto* manager = tagged ? tagged->Find<StageSelectManager>() : nullptr;
  if (!manager) throw SceneError("The menu needs a StageSelectManager on an object with that tag.");
  return *manager;
}

void StageSelectManager::Read(Settings& settings) {
  settings.Required("checkClearDialog", checkClearDialog);
  settings.Required("loadingDialog", loadingDialog);
  settings.Required("errorDialog", errorDialog);
}

}  // namespace brockwen
