/*
 * Finds the boxes that elements of an SVG drawing cover, in the units of the drawing. The
 * constructor parses an altered copy of the drawing, in which each clip path also stands as a
 * measurable shape beside the element it clips. Measure asks librsvg for boxes by id and
 * intersects them with those outlines, while Tighten renders an element and looks at its pixels.
 */
#include "pack/ruler.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pack/svg_file.h"

namespace brockwen::pack {
namespace {

bool IsClipped(pugi::xml_node element) {
  return std::string_view(element.attribute("clip-path").value()).starts_with("url(#");
}

std::string OutlineId(pugi::xml_node element) {
  return fmt::format("_outline-{}", element.attribute("id").value());
}

// librsvg measures without regard to clip paths, so a copy of each is put beside its element to be measured
// too.
void AddClipOutline(pugi::xml_node element) {
  // For "url(#door)" the closing bracket is at 9, so 4 characters are taken from position 5:
  // "door".
  const std::string_view reference = element.attribute("clip-path").value();
  const std::string id(reference.substr(5, reference.find(')') - 5));
  const pugi::xml_node clip =
      element.root().find_node([&](pugi::xml_node each) { return each.attribute("id").value() == id; });

  // As a sibling, the outline stands under the same parent transforms as the element.
  pugi::xml_node outline = element.parent().insert_child_after("g", element);
  SetAttribute(outline, "id", OutlineId(element));
  const bool shifted = element.name() == std::string_view("use");
  // The clip's coordinates begin inside the element's own transform, and for a use also after its
  // x and y, so these come before the clip's transform.
  SetAttribute(
      outline, "transform",
      fmt::format("{} translate({} {}) {}", element.attribute("transform").value(),
                  shifted ? element.attribute("x").as_float() : 0,
                  shifted ? element.attribute("y").as_float() : 0, clip.attribute("transform").value()));
  // The copies lose their ids, or an id would stand twice in the document.
  for (const pugi::xml_node shape : clip.children()) outline.append_copy(shape).remove_attribute("id");
}

}  // namespace

Ruler::Ruler(const pugi::xml_document& drawing, const Rect& viewBox, const std::filesystem::path& source)
    : viewBox(viewBox) {
  pugi::xml_document copy;
  copy.reset(drawing);
  std::vector<pugi::xml_node> clipped;
  ForEachElement(copy, [&](pugi::xml_node element) {
    // The clipped elements are only gathered here, because adding outlines would change the tree
    // while it is being walked.
    if (IsClipped(element) && IsInPlace(element)) clipped.push_back(element);
    // An unseen shape is there to widen a box, so it must leave pixels to measure.
    if (element.attribute("opacity").as_float(1) == 0) element.remove_attribute("opacity");
  });
  for (const pugi::xml_node element : clipped) AddClipOutline(element);
  handle = ParseSvg(ToText(copy), source);
}

Rect Ruler::Measure(pugi::xml_node element) const {
  Rect box = MeasureWithin(element);
  // A clip path on any group above cuts this element too, so the walk goes up to the root.
  for (pugi::xml_node above = element.parent(); above; above = above.parent()) {
    if (IsClipped(above)) box = box.Intersection(Ink(OutlineId(above)));
  }
  return box;
}

Rect Ruler::Tighten(const Rect& loose, pugi::xml_node element) const {
  constexpr int Side = 256;
  // The longer side fills the 256 pixels. A box of 512 by 256 at (100, 50) gives pixels of 2
  // units, and a view box that starts at 0 is then drawn from (-50, -25), which puts the corner of
  // the loose box at the bitmap's origin.
  const float pixel = std::max(loose.width, loose.height) / Side;
  std::vector<std::uint32_t> pixels(Side * Side);
  const CairoSurface surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, Side, Side, Side * 4));
  const Cairo cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{(viewBox.x - loose.x) / pixel, (viewBox.y - loose.y) / pixel,
                               viewBox.width / pixel, viewBox.height / pixel};
  const std::string layer = fmt::format("#{}", element.attribute("id").value());
  rsvg_handle_render_layer(handle.get(), cairo.get(), layer.c_str(), &viewport, nullptr);
  // Cairo must finish its drawing before the pixels are read directly.
  cairo_surface_flush(surface.get());

  Rect painted;
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      if (pixels[y * Side + x])
        painted = painted.Union({loose.x + x * pixel, loose.y + y * pixel, pixel, pixel});
    }
  }
  // Each painted pixel counts with its whole square, so the result can reach a pixel too far, but
  // never beyond the loose box.
  return painted.IsEmpty() ? loose : painted.Intersection(loose);
}

Rect Ruler::MeasureWithin(pugi::xml_node element) const {
  Rect box;
  // The box of a whole group would include what clip paths inside it hide, so such a group is
  // measured child by child.
  if (element.name() == std::string_view("g") && element.find_node(IsClipped)) {
    for (const pugi::xml_node child : element.children()) box = box.Union(MeasureWithin(child));
  } else {
    box = Ink(element.attribute("id").value());
  }
  return IsClipped(element) ? box.Intersection(Ink(OutlineId(element))) : box;
}

Rect Ruler::Ink(const std::string& id) const {
  const RsvgRectangle viewport{0, 0, viewBox.width, viewBox.height};
  RsvgRectangle ink{};
  RsvgRectangle shape{};  // Without the width of strokes.
  rsvg_handle_get_geometry_for_layer(handle.get(), ("#" + id).c_str(), &viewport, &ink, &shape, nullptr);
  // librsvg stretches the ink to the origin when a path encloses no area, as a straight line does. The far
  // sides are still right, and tell how far the strokes stand out.
  constexpr double Rounding = 0.01;
  // A level line at y 30 with a stroke of 4 may be reported as ink from 0 to 32. Its shape ends at
  // 30, so the overhang is 2, the start becomes 28 and the length 4. Ink that really starts at 0
  // stays there, because the start never moves down.
  const auto mend = [](double& start, double& length, double shapeStart, double shapeLength) {
    if (start > Rounding) return;
    const double end = start + length;
    const double overhang = std::max(0.0, end - (shapeStart + shapeLength));
    start = std::max(start, shapeStart - overhang);
    length = end - start;
  };
  mend(ink.x, ink.width, shape.x, shape.width);
  mend(ink.y, ink.height, shape.y, shape.height);
  return {static_cast<float>(ink.x) + viewBox.x, static_cast<float>(ink.y) + viewBox.y,
          static_cast<float>(ink.width), static_cast<float>(ink.height)};
}

}  // namespace brockwen::pack
