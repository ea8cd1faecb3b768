/*
 * Feeds the menu's list with rows of game cards and promotion cards. At the start it checks its
 * settings, makes itself the list's source, builds the entries and asks for a reload. The list's
 * questions are then answered from _data and numberOfCellsPerRow alone, so both must be settled
 * before the reload.
 */
#include "menu/scroller_controller.h"

#include "menu/icon_cell_view.h"
#include "menu/stages.h"
#include "platform/log.h"

namespace brockwen {
namespace {

constexpr float RowHeight = 235;
constexpr char Brockwen1StorePage[] = "https://example.com/apps/brockwen-1";
constexpr char Brockwen2StorePage[] = "https://example.com/apps/brockwen-2";

}  // namespace

void ScrollerController::Read(Settings& settings) {
  settings.Optional("iconImages", iconImages);
  settings.Optional("brockwen1IconImages", brockwen1IconImages);
  settings.Optional("brockwen2IconImages", brockwen2IconImages);
  settings.Optional("scroller", scroller);
  settings.Optional("cellViewTemplate", cellViewTemplate);
  settings.Optional("numberOfCellsPerRow", numberOfCellsPerRow);
}

void ScrollerController::OnStart() {
  if (!ValidateConfiguration()) return;
  scroller->SetSource(*this);
  LoadData();
}

bool ScrollerController::ValidateConfiguration() {
  if (!scroller) {
    LogError("ScrollerController requires a reference to a ScrollList.");
    return false;
  }
  // The cast gives null for an unset template as well as for one of another type. GetCellView
  // relies on this check when it casts without one.
  const auto* row = dynamic_cast<IconCellView*>(cellViewTemplate);
  if (!row || row->CellCount() == 0) {
    LogError("ScrollerController requires a valid IconCellView row template with row cells.");
    return false;
  }
  // LoadData reads up to iconImages.at(17) for stage 18, which would throw with fewer pictures.
  if (std::ssize(iconImages) < RequiredIconCount) {
    LogError("ScrollerController requires at least {} icon images.", RequiredIconCount);
    return false;
  }
  // The template's count wins over the setting. It is not zero here, so GetNumberOfCells can
  // divide by it.
  if (numberOfCellsPerRow != row->CellCount()) {
    LogWarning("numberOfCellsPerRow was {}; the template's row count ({}) is used instead.",
               numberOfCellsPerRow, row->CellCount());
    numberOfCellsPerRow = row->CellCount();
  }
  return true;
}

void ScrollerController::LoadData() {
  // Stages count from 1 and both tables from 0, so game(18) takes entry 17 of each.
  const auto game = [this](int stage) {
    const GameStage& each = GameStages()[stage - 1];
    return IconData{stage, std::string(each.title), std::string(each.projectName), each.assetVersion,
                    iconImages.at(stage - 1)};
  };
  const IconData brockwen1{
      .title = "Brockwen 1", .isAds = true, .appURL = Brockwen1StorePage, .adsImages = brockwen1IconImages};
  const IconData brockwen2{
      .title = "Brockwen 2", .isAds = true, .appURL = Brockwen2StorePage, .adsImages = brockwen2IconImages};

  _data = {game(18), game(17), game(16), game(15), brockwen2, game(14),  game(13),
           game(12), game(11), game(10), game(9),  game(8),   brockwen1, game(7),
           game(6),  game(5),  game(4),  game(3),  game(2),   game(1),   brockwen2};
  scroller->Reload();
}

int ScrollerController::GetNumberOfCells(ScrollList&) {
  // Rounds up, so that a part-filled row counts: 21 entries at 2 per row give 22 / 2 = 11 rows.
  return (static_cast<int>(_data.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

float ScrollerController::GetCellViewSize(ScrollList&, int) { return RowHeight; }

CellView& ScrollerController::GetCellView(ScrollList& list, int dataIndex, int) {
  auto& row = static_cast<IconCellView&>(list.TakeCellView(*cellViewTemplate));
  // At 2 per row, row 10 starts at entry 20, the last one, yet is named "Cell 20 to 21".
  const int first = dataIndex * numberOfCellsPerRow;
  row.Object().name = fmt::format("Cell {} to {}", first, first + numberOfCellsPerRow - 1);
  row.SetData(_data, first);
  return row;
}

}  // namespace brockwen
