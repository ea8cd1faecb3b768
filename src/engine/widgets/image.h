#pragma once

#include "engine/component.h"

namespace brockwen {

// A picture, stretched over its object's box.
class Image final : public Component {
 public:
  void Read(Settings& settings) override;
  void Draw(Canvas& canvas) override;

  Picture picture;
  Color color;  // Multiplies the picture.
  bool enabled = true;

 private:
  float border = 0;
};

// Its object's box in one colour.
class Fill final : public Component {
 public:
  void Read(Settings& settings) override { settings.Required("color", color); }
  void Draw(Canvas& canvas) override;

  Color color;
};

}  // namespace brockwen
