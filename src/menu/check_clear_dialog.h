#pragma once

#include "engine/component.h"

namespace brockwen {

class Label;
class RowIconCellView;

// Asks whether to set or remove a game's clear mark by hand. It holds the list still, so the cell keeps its
// game for as long as the question stands.
class CheckClearDialog final : public Component {
 public:
  void Read(Settings& settings) override;
  void Offer(Operations& operations) override;

  void SetRowIconCellView(RowIconCellView& cell) { selectedRowIcon = &cell; }
  void ShowDialog();
  void OnClickOK();

 private:
  Label* messageText = nullptr;
  TextId createTextId;
  TextId deleteTextId;

  RowIconCellView* selectedRowIcon = nullptr;
  bool isClear = false;  // As the mark stood when the dialog opened.
};

}  // namespace brockwen
