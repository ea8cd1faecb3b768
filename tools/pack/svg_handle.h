/*
 * Carries a pugixml document over to librsvg: ToText writes it as text without indentation, and
 * ParseSvg makes a handle of such text or throws a ContentError that names the source. The aliases
 * pair each C type with the call that releases it.
 */
#pragma once

#include <librsvg/rsvg.h>

#include <pugixml.hpp>
#include <sstream>

#include "pack/source.h"
#include "platform/handle.h"

namespace brockwen::pack {

using SvgHandle = Handle<RsvgHandle, g_object_unref>;
using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Handle<cairo_t, cairo_destroy>;

inline std::string ToText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

inline SvgHandle ParseSvg(const std::string& text, const std::filesystem::path& source) {
  GError* failure = nullptr;
  SvgHandle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure));
  // Owns the GError, so it is freed when the throw below leaves the function.
  const Handle<GError, g_error_free> error(failure);
  if (!handle) throw ContentError(source.string(), error->message);
  return handle;
}

inline void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

}  // namespace brockwen::pack
