/*
 * Measures and renders text with font faces that are opened when first needed and kept by pixel
 * size and weight, and finds where lines may break. Faces stay open until CloseAll; later calls
 * open them again.
 */
#include "platform/sdl/fonts.h"

#include <linebreak.h>

namespace brockwen {
namespace {

// Text is measured at one size, so that lines break alike in every window.
constexpr int MeasuringPixels = 64;

}  // namespace

Fonts::Fonts(std::filesystem::path folder) : folder(std::move(folder)) {
  if (TTF_Init() != 0) ThrowSdlError("No text can be drawn");
}

Fonts::~Fonts() {
  // Without this the map would close its faces after TTF_Quit, as members outlive the destructor's
  // body.
  CloseAll();
  TTF_Quit();
}

TTF_Font& Fonts::Face(int pixels, bool bold) {
  auto& face = faces[{pixels, bold}];
  if (!face) {
    face.reset(TTF_OpenFont((folder / (bold ? "Mplus2-Bold.otf" : "Mplus2-Medium.otf")).c_str(), pixels));
    if (!face) ThrowSdlError("The font cannot be opened");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  }
  return *face;
}

float Fonts::Width(const std::string& text, Font font) {
  int width = 0;
  TTF_SizeUTF8(&Face(MeasuringPixels, font.bold), text.c_str(), &width, nullptr);
  // Text that measures 128 pixels at 64 is 60 units wide at size 30.
  return width * font.size / MeasuringPixels;
}

Surface Fonts::Render(const std::string& text, int pixels, bool bold) {
  return Surface(TTF_RenderUTF8_Blended(&Face(pixels, bold), text.c_str(), {255, 255, 255, 255}));
}

std::vector<bool> LineBreakOpportunities(const std::string& text) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  // Bytes inside a character get a kind of their own, which counts as no break.
  std::string kinds(text.size(), '\0');
  if (!text.empty()) {
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, kinds.data());
  }
  std::vector<bool> allowed;
  for (const char kind : kinds)
    allowed.push_back(kind == LINEBREAK_MUSTBREAK || kind == LINEBREAK_ALLOWBREAK);
  return allowed;
}

}  // namespace brockwen
