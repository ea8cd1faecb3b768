#include "pack/look.h"

#include <webp/encode.h>

#include <algorithm>

#include "pack/svg_handle.h"
#include "platform/digest.h"

namespace brockwen::pack {
namespace {

// Part of every key: raise it when the same look comes to give other bytes.
constexpr int RenderVersion = 1;
constexpr float Quality = 88;
constexpr int EncodingEffort = 2;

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

// 1 within `solid`, falling to 0 at the area's edge, for one direction.
float Fade(float position, float areaBegin, float solidBegin, float solidEnd, float areaEnd) {
  if (position < solidBegin) return (position - areaBegin) / (solidBegin - areaBegin);
  if (position > solidEnd) return (areaEnd - position) / (areaEnd - solidEnd);
  return 1;
}

// Cairo's pixels have their colours multiplied by their alpha, and WebP's do not.
void ToStraightAlpha(const Look& look, std::uint32_t* pixels, int width, int height) {
  const Rect& area = look.area;
  const Rect solid = look.solid.IsEmpty() ? area : look.solid;
  for (int y = 0; y < height; ++y) {
    const float fadeY =
        Fade(area.y + (y + 0.5f) * area.height / height, area.y, solid.y, solid.Bottom(), area.Bottom());
    for (int x = 0; x < width; ++x, ++pixels) {
      const float fade = fadeY * Fade(area.x + (x + 0.5f) * area.width / width, area.x, solid.x,
                                      solid.Right(), area.Right());
      const std::uint32_t alpha = *pixels >> 24;
      if (alpha == 0 || (alpha == 255 && fade == 1)) continue;
      const auto straight = [&](int shift) {
        return std::min((*pixels >> shift & 255) * 255 / alpha, 255u) << shift;
      };
      *pixels = static_cast<std::uint32_t>(alpha * fade) << 24 | straight(16) | straight(8) | straight(0);
    }
  }
}

std::string EncodeWebp(std::uint32_t* pixels, int width, int height, bool sharpColourEdges) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, Quality) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp is of another version than the packer was built with");
  }
  const Handle<WebPPicture, WebPPictureFree> buffers(&picture);
  config.method = EncodingEffort;
  config.use_sharp_yuv = sharpColourEdges;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = width;
  picture.height = height;
  picture.argb = pixels;
  std::string file;
  picture.custom_ptr = &file;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
    static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  if (!WebPEncode(&config, &picture)) throw std::runtime_error("a picture cannot be encoded");
  return file;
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
  return Digest(key);
}

std::string Look::Render() const {
  const int width = Pixels(area.width, pixelsPerUnit);
  const int height = Pixels(area.height, pixelsPerUnit);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  const CairoSurface surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
  const Cairo cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const std::string layer = "#" + element;
  GError* failure = nullptr;
  rsvg_handle_render_layer(Prepare(*this).get(), cairo.get(), element.empty() ? nullptr : layer.c_str(),
                           &viewport, &failure);
  if (const Handle<GError, g_error_free> error{failure}) {
    throw ContentError(drawing->File().path.string(), error->message);
  }
  cairo_surface_flush(surface.get());
  ToStraightAlpha(*this, pixels.data(), width, height);
  return EncodeWebp(pixels.data(), width, height, !element.empty());
}

}  // namespace brockwen::pack
