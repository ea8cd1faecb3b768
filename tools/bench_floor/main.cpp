// The benchmark's floor: a bare SDL window of the game's size that decodes one room picture and draws it.
// Arguments: the picture's file, and the window's width and height.

#include <SDL.h>
#include <SDL_image.h>

#include "bench/figures.h"
#include "platform/handle.h"

int main(int count, char** arguments) {
  using namespace brockwen;
  using namespace brockwen::bench;
  constexpr int Pictures = 30;
  if (count != 4 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const int width = std::stoi(arguments[2]);
  const Handle<SDL_Window, SDL_DestroyWindow> window(
      SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                       std::stoi(arguments[3]), SDL_WINDOW_RESIZABLE));
  const Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));

  std::vector<double> times;
  for (int i = 0; i <= Pictures; ++i) {
    const double began = Milliseconds();
    const Handle<SDL_Texture, SDL_DestroyTexture> picture(IMG_LoadTexture(renderer.get(), arguments[1]));
    if (!picture) return 1;
    const SDL_Rect square{0, width * 160 / 720, width, width};
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, &square);
    SDL_RenderPresent(renderer.get());
    if (i == 0) Report("firstFrameAt", Milliseconds());
    if (i > 0) times.push_back(Milliseconds() - began);
  }
  Report("picture", Median(times));
  Report("peakMemory", MemoryInMiB("VmHWM:"));
}
