#pragma once

#include "pack/drawing.h"

namespace brockwen::pack {

// All that decides the pixels of one picture.
struct Look {
  // Equal for looks that give the same picture, even when they differ in states that do not show in the area.
  std::string Key() const;
  // As a WebP file. Any thread may render.
  std::string Render() const;
  // For each of the drawing's conditionals, whether its own `data-when` lets it show.
  std::vector<bool> Shown() const;

  std::shared_ptr<const Drawing> drawing;
  Rect area;
  float pixelsPerUnit = 1;  // Of the drawing's units.
  Names states{};
  Names omitted{};
  std::string element{};     // When set, it alone is drawn, on a clear ground.
  bool forceElement = true;  // Draws it whatever its own `data-when` says.
  Rect solid{};              // When set, the picture fades out between this and the edge of its area.
  Names heldOff{};           // States that stay off, whatever the progress.
};

}  // namespace brockwen::pack
