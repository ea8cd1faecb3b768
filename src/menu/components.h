/*
 * Declares the function that registers the menu's component classes.
 */
#pragma once

namespace brockwen {

class ComponentTable;

void AddMenuComponents(ComponentTable& table);

}  // namespace brockwen
