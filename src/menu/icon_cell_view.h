#pragma once

#include <span>
#include <vector>

#include "engine/widgets/scroll_list.h"
#include "menu/row_icon_cell_view.h"

namespace brockwen {

// One row of the menu's list.
class IconCellView final : public CellView {
 public:
  void Read(Settings& settings) override { settings.Optional("rowCellViews", rowCellViews); }

  int CellCount() const { return static_cast<int>(rowCellViews.size()); }

  // Cells beyond the last entry stay empty.
  void SetData(std::span<const IconData> entries, int startingIndex) {
    for (int index = startingIndex; RowIconCellView * cell : rowCellViews) {
      cell->SetData(index < std::ssize(entries) ? &entries[index] : nullptr);
      ++index;
    }
  }

 private:
  std::vector<RowIconCellView*> rowCellViews;  // From left to right.
};

}  // namespace brockwen
