/*
 * Draws the pictures of a compiled scene onto labelled PNG sheets with cairo. WriteSheets has
 * CollectViewTiles walk the scene's JSON tree for views, adds the pictures that have an element,
 * and deals the tiles out over as many Sheets as they fill. A Sheet reads each picture from the
 * package and, for a view, draws the tree of its children on top. Tiles point into the compiled
 * scene, so it has to stay alive and unchanged until the last sheet is saved.
 */
#include "pack/sheets.h"

#include "pack/svg_handle.h"
#include "platform/sdl/surface.h"

namespace brockwen::pack {
namespace {

using nlohmann::json;

constexpr float SheetWidth = 1800;
constexpr float LabelHeight = 28;
constexpr float Gap = 6;

// `view` is the scene object whose children are drawn over the picture; it is null for a small
// picture that stands alone.
struct Tile {
  std::string label;
  std::string picture;
  const json* view = nullptr;
  bool followedStatesOn = false;
};

// Compares the end of the type, so whatever stands before that ending is ignored, and the first
// match wins. The result points into `object`.
const json* FindComponent(const json& object, std::string_view typeEnding) {
  for (const json& component : object.at("components")) {
    if (component.at("type").get<std::string>().ends_with(typeEnding)) return &component.at("settings");
  }
  return nullptr;
}

// The picture that the object shows at first, if it has pictures of its own.
std::string FirstPicture(const json& object) {
  const json* image = FindComponent(object, "Image");
  // json::value throws on anything but an object, so settings of another kind are turned away
  // first.
  if (!image || !image->is_object() || !object.contains("pictures")) return "";
  return object.at("pictures").value(image->value("picture", ""), "");
}

void CollectViewTiles(const json& object, std::vector<Tile>& tiles) {
  if (object.contains("view")) {
    for (const json& picture : object.at("pictures")) tiles.push_back({picture, picture, &object});
    const auto isPatch = [](const json& child) { return FindComponent(child, "WorldPatch") != nullptr; };
    if (std::any_of(object.at("children").begin(), object.at("children").end(), isPatch)) {
      // The label differs from the picture's name here, because DrawObject looks the patches up by
      // `picture`.
      tiles.push_back({FirstPicture(object) + " + world", FirstPicture(object), &object, true});
    }
  }
  for (const json& child : object.at("children")) CollectViewTiles(child, tiles);
}

class Sheet final {
 public:
  Sheet(std::shared_ptr<Package> package, Vec2 size)
      : package(std::move(package)),
        surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(size.x),
                                           static_cast<int>(size.y))),
        cairo(cairo_create(surface.get())) {
    cairo_set_source_rgb(cairo.get(), 0.36, 0.33, 0.44);
    cairo_paint(cairo.get());
    cairo_select_font_face(cairo.get(), "M PLUS 2", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  }

  void Draw(const Tile& tile, const Rect& box) {
    // DrawObject leaves its outline colour set, so white has to be chosen anew for each tile.
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);
    // The text shrinks with the box: a width of 216 gives size 12, and from 324 on the size stays
    // 18.
    Write(tile.label, {box.x, box.y - 8}, std::min(18.f, box.width / 18));
    DrawPicture(tile.picture, box);
    if (!tile.view) return;
    const float scale = box.width / tile.view->at("size").at(0).get<float>();
    for (const json& child : tile.view->at("children")) DrawObject(child, tile, box.Centre(), scale);
  }

  void Save(const std::filesystem::path& path) {
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error(path.string() + " cannot be written");
    }
  }

 private:
  void DrawObject(const json& object, const Tile& tile, Vec2 parentCentre, float scale) {
    // Positions count from the parent's centre, in the view's units. With a scale of 0.5, `at`
    // [100, -40] and `size` [80, 60] give a box of 40 by 30, centred 50 to the right of the
    // parent's centre and 20 above it.
    const auto pair = [&](const char* key) {
      return Vec2{object.at(key).at(0), object.at(key).at(1)} * scale;
    };
    const Rect box = Rect::Around(parentCentre + pair("at"), pair("size"));
    // Patches are listed by the view's picture, and the last one in the list is drawn. The
    // fallback is a list of one, so that back() has something to take.
    if (const json* patch = FindComponent(object, "WorldPatch"); patch && tile.followedStatesOn) {
      DrawPicture(patch->at("patches").value(tile.picture, json{""}).back(), box);
    }
    DrawPicture(FirstPicture(object), box);
    for (const json& child : object.at("children")) DrawObject(child, tile, box.Centre(), scale);
    // The outline comes after the children, or their pictures would cover it.
    if (!FindComponent(object, "Button")) return;
    cairo_set_source_rgba(cairo.get(), 1, 0, 0.8, 0.85);
    cairo_set_line_width(cairo.get(), 1.5);
    cairo_rectangle(cairo.get(), box.x, box.y, box.width, box.height);
    cairo_stroke(cairo.get());
    Write(object.at("name"), {box.x + 3, box.y + 13}, 13);
  }

  // Fitted into the box, keeping its shape.
  void DrawPicture(const std::string& name, const Rect& box) {
    if (name.empty()) return;
    const Surface straight = Decode(ReadLayers(package->FindPicture(name)));
    if (!straight) throw std::runtime_error(name + " cannot be decoded");
    // Cairo's ARGB32 and SDL's ARGB8888 are both native 32-bit words, but cairo expects colours
    // already multiplied by alpha.
    const Surface decoded(SDL_ConvertSurfaceFormat(straight.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_PremultiplyAlpha(decoded->w, decoded->h, SDL_PIXELFORMAT_ARGB8888, decoded->pixels, decoded->pitch,
                         SDL_PIXELFORMAT_ARGB8888, decoded->pixels, decoded->pitch);
    // Borrows the pixels of `decoded` without copying them, so `decoded` must outlive it.
    const CairoSurface picture(
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(decoded->pixels), CAIRO_FORMAT_ARGB32,
                                            decoded->w, decoded->h, decoded->pitch));
    // The tighter side decides: 400 by 200 in a box of 600 by 600 is scaled by 1.5, not 3, and
    // becomes 600 by 300.
    const double scale = std::min(box.width / decoded->w, box.height / decoded->h);
    cairo_save(cairo.get());
    cairo_translate(cairo.get(), box.Centre().x, box.Centre().y);
    cairo_scale(cairo.get(), scale, scale);
    cairo_set_source_surface(cairo.get(), picture.get(), -decoded->w / 2.0, -decoded->h / 2.0);
    cairo_paint(cairo.get());
    cairo_restore(cairo.get());
  }

  void Write(const std::string& text, Vec2 at, float size) {
    cairo_set_font_size(cairo.get(), size);
    cairo_move_to(cairo.get(), at.x, at.y);
    cairo_show_text(cairo.get(), text.c_str());
    cairo_new_path(cairo.get());
  }

  std::shared_ptr<Package> package;
  // Stands before `cairo`, because members are built in this order and the context is created from
  // the surface.
  CairoSurface surface;
  Cairo cairo;
};

}  // namespace

void WriteSheets(const Compiled& compiled, const Package::Entries& entries,
                 const std::filesystem::path& folder, const std::string& title) {
  std::vector<Tile> views;
  CollectViewTiles(compiled.scene.at("root"), views);
  std::vector<Tile> smallOnes;
  for (const auto& [name, look] : compiled.pictures) {
    if (!look.element.empty()) smallOnes.push_back({name, name});
  }

  std::filesystem::create_directories(folder);
  const auto package = Package::Holding(entries);
  // Shared by both calls of layOut, so the small pictures continue the numbering of the views.
  int sheets = 0;
  const auto layOut = [&](const std::vector<Tile>& tiles, int columns, int rows) {
    // A square for the picture with a strip for the label above it: three columns give cells of
    // 600 by 628, eight give 225 by 253.
    const Vec2 cell{SheetWidth / columns, SheetWidth / columns + LabelHeight};
    for (auto tile = tiles.begin(); tile != tiles.end();) {
      Sheet sheet(package, {SheetWidth, cell.y * rows});
      for (int i = 0; i < columns * rows && tile != tiles.end(); ++i) {
        const Rect box{cell.x * (i % columns), cell.y * (i / columns) + LabelHeight, cell.x, cell.x};
        sheet.Draw(*tile++, box.Grown(-Gap / 2));
      }
      sheet.Save(folder / fmt::format("{}-{:02}.png", title, ++sheets));
    }
  };
  layOut(views, 3, 2);
  layOut(smallOnes, 8, 5);
  fmt::print("{}: {} sheets in {}\n", title, sheets, folder.string());
}

}  // namespace brockwen::pack
