/*
 * Reads the selected cell's clear mark, words the question to suit it and, on OK, saves the
 * opposite.
 */
#include "menu/check_clear_dialog.h"

#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "engine/widgets/label.h"
#include "menu/row_icon_cell_view.h"

namespace brockwen {

void CheckClearDialog::Read(Settings& settings) {
  settings.Required("messageText", messageText);
  settings.Required("createTextId", createTextId);
  settings.Required("deleteTextId", deleteTextId);
}

void CheckClearDialog::Offer(Operations& operations) {
  operations["OnClickOK"] = [this] { OnClickOK(); };
}

void CheckClearDialog::ShowDialog() {
  SoundManager::Play("button");
  // A cell must have been set by now, since the pointer starts null.
  isClear = selectedRowIcon->IsClear();
  messageText->SetText(TextManager::Get(isClear ? deleteTextId : createTextId));
  Object().SetActive(true);
}

void CheckClearDialog::OnClickOK() {
  SoundManager::Play("button");
  selectedRowIcon->SetClearStatus(!isClear);
  // Saving does not redraw the icon, so this has to follow.
  selectedRowIcon->ShowClearStatus();
  Object().SetActive(false);
}

}  // namespace brockwen
