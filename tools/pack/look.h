#pragma once

#include "pack/drawing.h"

namespace brockwen::pack {

// All that decides the pixels of one picture.
struct Look {
  // Equal for looks that give the same picture, even when they differ in states that do not show in the area;
  // the cache adds the code that draws.
  std::string Key() const;
  // As a package stores it. Any thread may render.
  std::string Render() const;
  // For each of the drawing's conditionals, whether its own `data-when` lets it show.
  std::vector<bool> Shown() const;
  // The places in which another look of the same drawing and area may differ from this one.
  std::vector<Rect> Differences(const Look& other) const;

  std::shared_ptr<const Drawing> drawing;
  Rect area;
  float pixelsPerUnit = 1;  // Of the drawing's units.
  Names states{};
  Names omitted{};
  std::string element{};     // When set, it alone is drawn, on a clear ground.
  bool forceElement = true;  // Draws it whatever its own `data-when` says.
  Names heldOff{};           // States that stay off, whatever the progress.

  // When set, only what differs from this look of the same area is kept: for the picture of this name, as
  // changes to it; without a name, as a patch that fades out between `solid` and the edge of its area.
  std::shared_ptr<const Look> under{};
  std::string underName{};
  Rect solid{};
};

}  // namespace brockwen::pack
