/*
 * Draws the shapes of a frame in order with an SDL renderer, taking pictures and text from a
 * texture cache. Paint first works out the scale, then decodes the sprites that the cache lacks,
 * and only then draws, so that each sprite finds its entry. Text is rendered while drawing, when
 * it is first met. Positions stay in design units until ToPixels turns them into whole pixels.
 */
#include "platform/sdl/painter.h"

#include <array>
#include <atomic>
#include <future>

#include "platform/log.h"

namespace brockwen {
namespace {

// The calling thread is one of them.
constexpr std::size_t DecodingThreads = 3;

int Round(float value) { return static_cast<int>(std::lround(value)); }

// Clamped first, since a channel beyond 1 would wrap around in eight bits. 0.5 becomes 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(Round(std::clamp(channel, 0.f, 1.f) * 255)); }

// Colour, alpha and blend mode stay with the texture, which several shapes may share, so they are
// set before each copy.
void Tint(const TextureCache::Texture& texture, Color color) {
  SDL_SetTextureColorMod(texture.handle.get(), Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture.handle.get(), Byte(color.a));
  const bool covers = texture.opaque && color.a >= 1;
  SDL_SetTextureBlendMode(texture.handle.get(), covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace

Rect FitDesignArea(Vec2 pixels) {
  return Rect::Around(pixels * 0.5f, DesignSize * std::min(pixels.x / DesignSize.x, pixels.y / DesignSize.y));
}

Vec2 Painter::SizeInPixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Painter::Paint(const Frame& frame) {
  area = FitDesignArea(SizeInPixels());
  // The scale starts at 0, so the first frame comes through here as well. Cached textures and open
  // faces were made for the old scale.
  if (const float scale = area.width / DesignSize.x; scale != pixelsPerUnit) {
    pixelsPerUnit = scale;
    cache.Clear();
    fonts.CloseAll();
  }
  DecodeWhatIsNew(frame);
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
  SDL_RenderClear(&renderer);
  for (const Shape& shape : frame) {
    const SDL_Rect clip = ToPixels(shape.clip);
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(&renderer, &clip);
    std::visit([&](const auto& content) { Paint(shape, content); }, shape.content);
  }
  cache.EndFrame();
}

// By the size at rest, so that a picture that shrinks under a finger is not decoded again.
TextureCache::Key Painter::KeyOf(const Shape& shape, const Shape::Sprite& sprite) const {
  // A bordered sprite needs only enough pixels for its corner ninths, however wide it is: a border
  // of 20 at 1.5 pixels per unit asks for 90.
  const float widthAtRest = sprite.border > 0 ? 3 * sprite.border : shape.size.x;
  return {sprite.picture, "", std::max(1, Round(widthAtRest * pixelsPerUnit))};
}

// A view comes with its patches and dials, and a scene with its whole interface, so they are decoded side by
// side. Packages and the renderer are touched by this thread only.
void Painter::DecodeWhatIsNew(const Frame& frame) {
  // Holds the picture's stored bytes, so that a decoding thread needs neither the package nor the
  // renderer.
  struct Job {
    TextureCache::Key key;
    std::vector<StoredPicture> layers;
    Surface surface;
  };
  std::vector<Job> jobs;
  for (const Shape& shape : frame) {
    const auto* sprite = std::get_if<Shape::Sprite>(&shape.content);
    if (!sprite) continue;
    const TextureCache::Key key = KeyOf(shape, *sprite);
    // Shapes that show the same picture at the same size share one job.
    if (cache.Find(key) || std::ranges::count(jobs, key, &Job::key) > 0) continue;
    jobs.emplace_back(key, ReadLayers(key.picture), nullptr);
  }

  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic counter gives each index to one thread, so no two write the same surface. The
    // list of jobs must not grow meanwhile.
    for (std::size_t index = 0; (index = next++) < jobs.size();) {
      jobs[index].surface = ShrinkTowards(Decode(jobs[index].layers), jobs[index].key.pixels);
    }
  };
  // Declared after the jobs and the counter: should work throw on this thread, the futures wait
  // for their threads before those two are destroyed.
  std::vector<std::future<void>> others;
  // Five jobs start two more threads; one job, or none, starts no other.
  while (others.size() + 1 < std::min(jobs.size(), DecodingThreads)) {
    others.push_back(std::async(std::launch::async, [&] {
      work();
      SDL_TLSCleanup();  // SDL frees a thread's error text by itself only in threads that it has started.
    }));
  }
  work();
  // Waits for the thread, and rethrows here what it threw.
  for (auto& other : others) other.get();

  for (Job& job : jobs) {
    ++decodedPictures;
    if (!job.surface) LogError("The picture {} cannot be decoded.", job.key.picture.Name());
    // A picture that failed is added too, without a surface, because Paint expects an entry for
    // each sprite.
    cache.Add(job.key, std::move(job.surface));
  }
}

void Painter::Paint(const Shape& shape, const Shape::Solid&) {
  const SDL_Rect target = Target(shape, shape.size);
  const Color color = shape.color;
  SDL_SetRenderDrawBlendMode(&renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  SDL_RenderFillRect(&renderer, &target);
}

void Painter::Paint(const Shape& shape, const Shape::Sprite& sprite) {
  // Not checked for null: DecodeWhatIsNew has gone through this same frame with the same keys.
  const Texture* texture = cache.Find(KeyOf(shape, sprite));
  if (!texture->handle) return;

  const SDL_Rect target = Target(shape, shape.size);
  if (sprite.border > 0) {
    Tint(*texture, shape.color);
    CopyInNinths(*texture, target, Round(sprite.border * shape.transform.scale.x * pixelsPerUnit));
  } else {
    Copy(*texture, shape, target);
  }
}

void Painter::Paint(const Shape& shape, const Shape::Text& text) {
  // The transform's scale is left out of the key, so text that grows or shrinks reuses one
  // texture. Size 30 at 1.5 pixels per unit is rendered at 45.
  const TextureCache::Key key{
      {}, text.text, std::max(1, Round(text.font.size * pixelsPerUnit)), text.font.bold};
  const Texture* texture = cache.Find(key);
  if (!texture) texture = &cache.Add(key, fonts.Render(key.text, key.pixels, key.bold));
  if (!texture->handle) return;

  // Pixel for pixel, which keeps it sharp.
  const Vec2 pixels{static_cast<float>(texture->width), static_cast<float>(texture->height)};
  SDL_Rect target = Target(shape, pixels * (1 / pixelsPerUnit));
  // Rounded edges can make the box a pixel too wide: 3 pixels centred on 1 reach from -0.5 to 2.5,
  // which round to -1 and 3. The size is therefore taken from the texture again.
  target.w = Round(pixels.x * std::abs(shape.transform.scale.x));
  target.h = Round(pixels.y * std::abs(shape.transform.scale.y));
  Copy(*texture, shape, target);
}

void Painter::Copy(const Texture& texture, const Shape& shape, const SDL_Rect& target) {
  Tint(texture, shape.color);
  const Transform& transform = shape.transform;
  // Target drops the sign of the scale, so mirroring has to be asked for here.
  const int flip =
      (transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(&renderer, texture.handle.get(), nullptr, &target, transform.degrees, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
}

void Painter::CopyInNinths(const Texture& texture, const SDL_Rect& target, int border) {
  const auto cuts = [](int start, int length, int edge) {
    // Keeps opposite borders from crossing: a length of 10 with an edge of 8 is cut at 0, 5, 5 and
    // 10, and the empty middle is skipped below.
    edge = std::min(edge, length / 2);
    return std::array{start, start + edge, start + length - edge, start + length};
  };
  const auto fromX = cuts(0, texture.width, texture.width / 3);
  const auto fromY = cuts(0, texture.height, texture.height / 3);
  const auto toX = cuts(target.x, target.w, border);
  const auto toY = cuts(target.y, target.h, border);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const SDL_Rect from{fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]};
      const SDL_Rect to{toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]};
      if (!SDL_RectEmpty(&to)) SDL_RenderCopy(&renderer, texture.handle.get(), &from, &to);
    }
  }
}

SDL_Rect Painter::Target(const Shape& shape, Vec2 size) const {
  const Vec2 scale = shape.transform.scale;
  return ToPixels(Rect::Around(shape.transform.origin, size * Vec2{std::abs(scale.x), std::abs(scale.y)}));
}

// Edges are rounded, not sizes, so that boxes that touch leave no gap.
SDL_Rect Painter::ToPixels(const Rect& units) const {
  // Boxes from 0 to 10.4 and from 10.4 to 20.8 become 10 and 11 pixels wide and meet at 10.
  const int left = Round(area.x + units.x * pixelsPerUnit);
  const int top = Round(area.y + units.y * pixelsPerUnit);
  return {left, top, Round(area.x + units.Right() * pixelsPerUnit) - left,
          Round(area.y + units.Bottom() * pixelsPerUnit) - top};
}

std::string Painter::CapturePng(const Frame& frame, const Rect& pixels) {
  Paint(frame);
  const SDL_Rect from{Round(pixels.x), Round(pixels.y), static_cast<int>(pixels.width),
                      static_cast<int>(pixels.height)};
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 24, SDL_PIXELFORMAT_RGB24));
  // The surface's own pitch is passed because its rows may be padded: 5 pixels take 15 bytes in a
  // row of 16.
  if (!surface ||
      SDL_RenderReadPixels(&renderer, &from, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
    ThrowSdlError("The screen cannot be read");
  }
  return EncodePng(*surface);
}

}  // namespace brockwen
