#pragma once

#include <vector>

#include "engine/widgets/scroll_list.h"
#include "menu/icon_data.h"

namespace brockwen {

// Knows the entries of the menu, and deals them out to the list in rows.
class ScrollerController final : public Component, public ScrollListSource {
 public:
  static constexpr int RequiredIconCount = 18;

  void Read(Settings& settings) override;

  int GetNumberOfCells(ScrollList& list) override;
  float GetCellViewSize(ScrollList& list, int dataIndex) override;
  CellView& GetCellView(ScrollList& list, int dataIndex, int cellIndex) override;

 private:
  void OnStart() override;
  bool ValidateConfiguration();
  void LoadData();

  std::vector<Picture> iconImages;  // From stage 1 up.
  std::vector<Picture> brockwen1IconImages;
  std::vector<Picture> brockwen2IconImages;
  ScrollList* scroller = nullptr;
  CellView* cellViewTemplate = nullptr;
  int numberOfCellsPerRow = 2;

  std::vector<IconData> _data;
};

}  // namespace brockwen
