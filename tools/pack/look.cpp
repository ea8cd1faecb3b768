/*
 * Renders a Look to the bytes that a package stores and computes the key by which equal pictures
 * are recognised. Draw has librsvg paint a prepared copy of the document on a Cairo surface, so
 * the shared Drawing stays as it is. With `under` set, Render draws both looks and keeps what
 * differs. Key, Differences and Prepare all start from Shown; what they take as visible must stay
 * in step, or different pictures could get one key.
 */
#include "pack/look.h"

#include <algorithm>

#include "pack/bitmap.h"
#include "pack/svg_handle.h"
#include "platform/digest.h"
#include "platform/stored_picture.h"

namespace brockwen::pack {
namespace {

int Pixels(float units, float pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

std::string ToText(const Rect& rect) {
  return fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height);
}

Rect ToPixels(const Look& look, const Rect& place) {
  // With the area at 100, 40 and 2 pixels per unit, a place at 110, 50 of 20 by 10 units becomes a
  // box at 20, 20 of 40 by 20 pixels.
  return Rect::Around((place.Centre() - Vec2{look.area.x, look.area.y}) * look.pixelsPerUnit,
                      place.Size() * look.pixelsPerUnit);
}

SvgHandle Prepare(const Look& look) {
  Names hidden;
  const std::vector<bool> shown = look.Shown();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) hidden.insert(look.drawing->Conditionals()[i].id);
  }

  pugi::xml_document document;
  document.reset(look.drawing->Document());
  // Gathered first and wrapped afterwards, as moving elements during the walk would change the
  // tree under it.
  std::vector<pugi::xml_node> omitted;
  ForEachElement(document, [&](pugi::xml_node element) {
    const std::string id = element.attribute("id").value();
    if (hidden.contains(id)) SetAttribute(element, "display", "none");
    if (look.omitted.contains(id)) omitted.push_back(element);
  });
  // Hidden by a group around it, so that a <use> of it still shows.
  for (const pugi::xml_node element : omitted) {
    pugi::xml_node group = element.parent().insert_child_before("g", element);
    SetAttribute(group, "display", "none");
    group.append_move(element);
  }
  // The area becomes the whole view. Its size in pixels was rounded, so the aspect ratio must be
  // free for its edges to meet those of the bitmap.
  SetAttribute(document.document_element(), "viewBox", ToText(look.area));
  SetAttribute(document.document_element(), "preserveAspectRatio", "none");
  return ParseSvg(pack::ToText(document), look.drawing->File().path);
}

// Cairo's pixels have their colours multiplied by their alpha.
std::uint32_t ToStraightAlpha(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  // Alpha 0 would divide by zero. At alpha 128 a channel of 64 becomes 64 * 255 / 128 = 127.
  if (alpha == 0 || alpha == 255) return pixel;
  const auto straight = [&](int shift) {
    return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift;
  };
  return alpha << 24 | straight(16) | straight(8) | straight(0);
}

// For each conditional, whether it shows and is inside none that does not.
std::vector<bool> Visible(const Look& look) {
  std::vector<bool> shown = look.Shown();
  // One pass is enough because an outer conditional comes before its inner ones, so its entry
  // already reflects whatever hides it.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (const int outer = look.drawing->Conditionals()[i].inside; outer >= 0 && !shown[outer])
      shown[i] = false;
  }
  return shown;
}

// Only in and around these places of the drawing; the rest stays clear.
Bitmap Draw(const Look& look, const std::vector<Rect>& places) {
  Bitmap bitmap{Pixels(look.area.width, look.pixelsPerUnit), Pixels(look.area.height, look.pixelsPerUnit)};
  // Cairo paints straight into the bitmap's pixels, so they must stay where they are while the
  // surface lives.
  const CairoSurface surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
      bitmap.height, bitmap.width * 4));
  const Cairo cairo(cairo_create(surface.get()));
  for (const Rect& place : places) {
    const Rect box = ToPixels(look, place).Grown(Bitmap::Surroundings);
    cairo_rectangle(cairo.get(), std::floor(box.x), std::floor(box.y), std::ceil(box.width),
                    std::ceil(box.height));
  }
  // Without places the path is empty and the clip shuts out the whole drawing, which leaves the
  // bitmap clear.
  cairo_clip(cairo.get());
  const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
  const std::string layer = "#" + look.element;
  GError* failure = nullptr;
  rsvg_handle_render_layer(Prepare(look).get(), cairo.get(), look.element.empty() ? nullptr : layer.c_str(),
                           &viewport, &failure);
  if (const Handle<GError, g_error_free> error{failure}) {
    throw ContentError(look.drawing->File().path.string(), error->message);
  }
  cairo_surface_flush(surface.get());
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), ToStraightAlpha);
  return bitmap;
}

}  // namespace

std::vector<bool> Look::Shown() const {
  std::vector<bool> shown;
  for (const Drawing::Conditional& conditional : drawing->Conditionals()) {
    // A group around the element shows regardless of its own condition, or the element would
    // vanish with it. The element's own condition counts when forceElement is false.
    const bool holdsElement = !element.empty() && drawing->Encloses(conditional.id, element);
    shown.push_back((holdsElement && (forceElement || conditional.id != element)) ||
                    conditional.when.Holds(states));
  }
  return shown;
}

std::string Look::Key() const {
  std::string key = fmt::format("{}|{}|{}|{}|{}|{}|", drawing->Digest(), ToText(area), pixelsPerUnit,
                                fmt::join(omitted, " "), element, ToText(solid));
  const std::vector<bool> shown = Visible(*this);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Drawing::Conditional& conditional = drawing->Conditionals()[i];
    const auto inArea = [this](const Rect& place) { return place.Overlaps(area); };
    // A conditional that shows only outside the area is left out, so looks that differ there alone
    // share one key.
    if (shown[i] && std::ranges::any_of(conditional.places, inArea)) key += conditional.id + " ";
  }
  return Digest(under ? key + under->Key() + underName : key);
}

std::vector<Rect> Look::Differences(const Look& other) const {
  std::vector<Rect> places;
  const auto add = [&](const Rect& place) {
    if (place.Overlaps(area)) places.push_back(place.Intersection(area));
  };
  const std::vector<bool> here = Visible(*this);
  const std::vector<bool> there = Visible(other);
  for (std::size_t i = 0; i < here.size(); ++i) {
    // The indices match because both looks are of one drawing. A place counts when its conditional
    // shows in one look and not in the other.
    if (here[i] != there[i]) std::ranges::for_each(drawing->Conditionals()[i].places, add);
  }
  if (omitted != other.omitted) add(area);
  return places;
}

std::string Look::Render() const {
  if (!under) return Draw(*this, {area}).ToWebp(/*sharpColourEdges=*/!element.empty());

  const std::vector<Rect> places = Differences(*under);
  Bitmap bitmap = Draw(*this, places);
  // Both are drawn at the same places, so what lies beyond them is clear in both and makes no
  // difference.
  const Rect changed = bitmap.KeepWhereItDiffers(Draw(*under, places));
  if (!underName.empty()) {
    const std::string file = changed.IsEmpty() ? "" : bitmap.Cut(changed).ToWebp(false);
    return StoredPicture{underName, static_cast<int>(changed.x), static_cast<int>(changed.y), file}.ToBytes();
  }
  // `solid` is in the drawing's units, but the bitmap fades by pixels.
  bitmap.FadeOutside(ToPixels(*this, solid));
  return bitmap.ToWebp(false);
}

}  // namespace brockwen::pack
