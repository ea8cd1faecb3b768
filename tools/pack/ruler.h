#pragma once

#include "pack/svg_handle.h"
#include "platform/geometry.h"

namespace brockwen::pack {

// Measures the elements of a drawing. Every element that is drawn in place must have an id.
class Ruler final {
 public:
  Ruler(const pugi::xml_document& drawing, const Rect& viewBox, const std::filesystem::path& source);

  // The box of all that the element paints, within the clip paths on it, above it and below it.
  Rect Measure(pugi::xml_node element) const;
  // librsvg's box of a turned shape can be twice too large. This draws it to find the true one.
  Rect Tighten(const Rect& loose, pugi::xml_node element) const;

 private:
  Rect MeasureWithin(pugi::xml_node element) const;
  Rect Ink(const std::string& id) const;

  SvgHandle handle;
  Rect viewBox;
};

}  // namespace brockwen::pack
