#include "menu/scroller_controller.h"

#include "menu/icon_cell_view.h"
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
  const auto* row = dynamic_cast<IconCellView*>(cellViewTemplate);
  if (!row || row->CellCount() == 0) {
    LogError("ScrollerController requires a valid IconCellView row template with row cells.");
    return false;
  }
  if (std::ssize(iconImages) < RequiredIconCount) {
    LogError("ScrollerController requires at least {} icon images.", RequiredIconCount);
    return false;
  }
  if (numberOfCellsPerRow != row->CellCount()) {
    LogWarning("numberOfCellsPerRow was {}; the template's row count ({}) is used instead.",
               numberOfCellsPerRow, row->CellCount());
    numberOfCellsPerRow = row->CellCount();
  }
  return true;
}

void ScrollerController::LoadData() {
  const auto game = [this](int stage, const char* title, const char* projectName, std::uint32_t version) {
    return IconData{stage, title, projectName, version, iconImages.at(stage - 1)};
  };
  const IconData brockwen1{
      .title = "Brockwen 1", .isAds = true, .appURL = Brockwen1StorePage, .adsImages = brockwen1IconImages};
  const IconData brockwen2{
      .title = "Brockwen 2", .isAds = true, .appURL = Brockwen2StorePage, .adsImages = brockwen2IconImages};

  _data = {
      game(18, "Ruvenna", "ruvenna", 2303),
      game(17, "Kulmora", "kulmora", 1703),
      game(16, "Tamsolt", "tamsolt", 1603),
      game(15, "Pelterin", "pelterin", 1503),
      brockwen2,
      game(14, "Quorvel", "quorvel", 1403),
      game(13, "Corrimac", "corrimac", 1303),
      game(12, "Drennick", "drennick", 1203),
      game(11, "Lundrake", "lundrake", 1103),
      game(10, "Ostrevel", "ostrevel", 1003),
      game(9, "Zelbrin", "zelbrin", 903),
      game(8, "Yabbern", "yabbern", 803),
      brockwen1,
      game(7, "Gavrosse", "gavrosse", 703),
      game(6, "Mabrith", "mabrith", 603),
      game(5, "Brindlow", "brindlow", 503),
      game(4, "Tervasso", "tervasso", 403),
      game(3, "Vossel", "vossel", 303),
      game(2, "Pindrel", "pindrel", 203),
      game(1, "Nessaby", "nessaby", 103),
      brockwen2,
  };
  scroller->Reload();
}

int ScrollerController::GetNumberOfCells(ScrollList&) {
  return (static_cast<int>(_data.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

float ScrollerController::GetCellViewSize(ScrollList&, int) { return RowHeight; }

CellView& ScrollerController::GetCellView(ScrollList& list, int dataIndex, int) {
  auto& row = static_cast<IconCellView&>(list.TakeCellView(*cellViewTemplate));
  const int first = dataIndex * numberOfCellsPerRow;
  row.Object().name = fmt::format("Cell {} to {}", first, first + numberOfCellsPerRow - 1);
  row.SetData(_data, first);
  return row;
}

}  // namespace brockwen
