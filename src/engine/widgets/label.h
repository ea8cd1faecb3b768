#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "platform/screen.h"

namespace brockwen {

// Text, wrapped in its object's box and centred in its height.
class Label final : public Component {
 public:
  struct CharacterStyle {
    Vec2 offset;
    std::optional<float> alpha;  // In place of the colour's.
  };

  void Read(Settings& settings) override;
  void Draw(Canvas& canvas) override;

  const std::string& Text() const { return text; }
  void SetText(std::string newText);

  int CharacterCount() const;
  CharacterStyle& Character(int index);
  void ResetCharacters() { characters.clear(); }

  // Whether every line lies inside the box.
  bool Fits();

  Color color = OpaqueBlack;

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
  };

  const std::vector<Line>& Lines();
  Line Measure(std::size_t begin, std::size_t end) const;
  Line LongestLine(std::size_t begin, const std::vector<bool>& mayBreakAfter) const;
  void DrawCharacters(Canvas& canvas, const Line& line, Vec2 leftMiddle) const;

  std::string text;
  Font font;
  bool alignLeft = false;
  std::vector<CharacterStyle> characters;
  std::vector<Line> lines;
  std::optional<float> wrappedAt;
};

}  // namespace brockwen
