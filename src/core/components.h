#pragma once

namespace brockwen {

class ComponentTable;

void AddCoreComponents(ComponentTable& table);

// The parts of it whose classes have no header.
void AddDials(ComponentTable& table);
void AddWorldComponents(ComponentTable& table);

}  // namespace brockwen
