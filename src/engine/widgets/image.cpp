/*
 * Reads how a picture looks and adds one shape over the object's box per draw.
 */
#include "engine/widgets/image.h"

#include "engine/canvas.h"

namespace brockwen {

void Image::Read(Settings& settings) {
  settings.Optional("picture", picture);
  settings.Optional("color", color);
  settings.Optional("border", border);
}

void Image::Draw(Canvas& canvas) {
  // An image without a picture adds nothing, so the setting may be left out.
  if (enabled && picture) canvas.Add(Shape::Sprite{picture, border}, canvas.Box(), color);
}

void Fill::Draw(Canvas& canvas) { canvas.Add(Shape::Solid{}, canvas.Box(), color); }

}  // namespace brockwen
