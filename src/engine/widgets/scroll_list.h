#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/pointer.h"

namespace brockwen {

class ScrollList;

// One row of a list, on an inactive object of the scene that serves as the template for all rows.
class CellView : public Component {};

class ScrollListSource {
 public:
  virtual int GetNumberOfCells(ScrollList& list) = 0;
  virtual float GetCellViewSize(ScrollList& list, int dataIndex) = 0;
  // Takes a row from the list, and fills it. `cellIndex` counts the rows in sight.
  virtual CellView& GetCellView(ScrollList& list, int dataIndex, int cellIndex) = 0;

 protected:
  ~ScrollListSource() = default;
};

// A vertical list that has objects only for the rows in sight. It stands still while something covers it.
class ScrollList final : public PointerTarget {
 public:
  void Read(Settings& settings) override;

  void SetSource(ScrollListSource& newSource) { source = &newSource; }
  // Asks the source anew, and shows the top.
  void Reload();
  // A row that has left the sight, or else a new copy of the template.
  CellView& TakeCellView(const CellView& rowTemplate);

  float Offset() const { return offset; }
  float LargestOffset() const;

  // For the pointer. Distances are how far the content moves up.
  bool Catch();  // Stops it, and tells whether it was running fast.
  void Drag(float distance);
  void LetGo();
  void Glide(float distance);

 private:
  struct DragSample {
    double time;
    float distance;
  };

  void OnCreate() override;
  void OnFrame() override;
  bool IsCovered() const;
  void SetSpeed(float newSpeed);
  void ScrollTo(float newOffset);
  void Recycle(CellView& row);

  ScrollListSource* source = nullptr;
  float padding = 0;
  std::vector<float> rowEdges;  // The top of each row, and the bottom of the last.
  std::map<int, CellView*> rows;
  std::vector<CellView*> spareRows;

  float offset = 0;
  float speed = 0;
  double lastMoved = 0;
  std::deque<DragSample> recentDrags;
};

}  // namespace brockwen
