#pragma once

namespace brockwen {

class ComponentTable;

void AddUiComponents(ComponentTable& table);

// The parts of it whose classes have no header.
void AddTitleComponents(ComponentTable& table);
void AddHintComponents(ComponentTable& table);
void AddScreenshotComponents(ComponentTable& table);
void AddClearDialog(ComponentTable& table);
void AddSmallControls(ComponentTable& table);

}  // namespace brockwen
