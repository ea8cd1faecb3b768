/*
 * Registers the menu's component classes by type, so a new menu component must be added here as
 * well as included.
 */
#include "menu/components.h"

#include "engine/component_table.h"
#include "menu/check_clear_dialog.h"
#include "menu/delete_dialog.h"
#include "menu/download_manager.h"
#include "menu/icon_cell_view.h"
#include "menu/language_button.h"
#include "menu/loading_text.h"
#include "menu/long_press_button.h"
#include "menu/option_dialog.h"
#include "menu/scroller_controller.h"
#include "menu/stage_select_manager.h"

namespace brockwen {

void AddMenuComponents(ComponentTable& table) {
  // RowIconCellView has no include of its own above; icon_cell_view.h brings it in.
  table.Add<DownloadManager, StageSelectManager, ScrollerController, IconCellView, RowIconCellView>();
  table.Add<CheckClearDialog, DeleteDialog, OptionDialog>();
  table.Add<LanguageButton, LoadingText, LongPressButton>();
}

}  // namespace brockwen
