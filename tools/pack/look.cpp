#include "pack/look.h"

#include <algorithm>

#include "pack/bitmap.h"
#include "pack/svg_handle.h"
#include "platform/digest.h"
#include "platform/stored_picture.h"

namespace brockwen::pack {
namespace {

// Part of every key: raise it when the same look comes to give other bytes.
constexpr int RenderVersion = 2;

int Pixels(float units, float pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

std::string ToText(const Rect& rect) {
  return fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height);
}

SvgHandle Prepare(const Look& look) {
  Names hidden;
  const std::vector<bool> shown = look.Shown();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i]) hidden.insert(look.drawing->Conditionals()[i].id);
  }

  pugi::xml_document document;
  document.reset(look.drawing->Document());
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
  SetAttribute(document.document_element(), "viewBox", ToText(look.area));
  SetAttribute(document.document_element(), "preserveAspectRatio", "none");
  return ParseSvg(pack::ToText(document), look.drawing->File().path);
}

// Cairo's pixels have their colours multiplied by their alpha.
std::uint32_t ToStraightAlpha(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto straight = [&](int shift) {
    return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift;
  };
  return alpha << 24 | straight(16) | straight(8) | straight(0);
}

Bitmap Draw(const Look& look) {
  Bitmap bitmap{Pixels(look.area.width, look.pixelsPerUnit), Pixels(look.area.height, look.pixelsPerUnit)};
  const CairoSurface surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
      bitmap.height, bitmap.width * 4));
  const Cairo cairo(cairo_create(surface.get()));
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
    const bool holdsElement = !element.empty() && drawing->Encloses(conditional.id, element);
    shown.push_back((holdsElement && (forceElement || conditional.id != element)) ||
                    conditional.when.Holds(states));
  }
  return shown;
}

std::string Look::Key() const {
  std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|", RenderVersion, drawing->Digest(), ToText(area),
                                pixelsPerUnit, fmt::join(omitted, " "), element, ToText(solid));
  std::vector<bool> shown = Shown();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Drawing::Conditional& conditional = drawing->Conditionals()[i];
    if (conditional.inside >= 0 && !shown[conditional.inside]) shown[i] = false;
    const auto inArea = [this](const Rect& place) { return place.Overlaps(area); };
    if (shown[i] && std::ranges::any_of(conditional.places, inArea)) key += conditional.id + " ";
  }
  return Digest(under ? key + under->Key() + underName : key);
}

std::string Look::Render() const {
  Bitmap bitmap = Draw(*this);
  if (!under) return bitmap.ToWebp(/*sharpColourEdges=*/!element.empty());

  const Rect changed = bitmap.KeepWhereItDiffers(Draw(*under));
  if (!underName.empty()) {
    const std::string file = changed.IsEmpty() ? "" : bitmap.Cut(changed).ToWebp(false);
    return StoredPicture{underName, static_cast<int>(changed.x), static_cast<int>(changed.y), file}.ToBytes();
  }
  bitmap.FadeOutside({(solid.x - area.x) * pixelsPerUnit, (solid.y - area.y) * pixelsPerUnit,
                      solid.width * pixelsPerUnit, solid.height * pixelsPerUnit});
  return bitmap.ToWebp(false);
}

}  // namespace brockwen::pack
