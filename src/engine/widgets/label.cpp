/*
 * Wraps text to its object's width and draws it by lines, or by characters once Character has been
 * called. Lines wraps again only when the width differs from wrappedAt, so Fits and Draw call it
 * before they read the stored lines. Line positions are byte offsets into UTF-8 text, while style
 * indexes count characters.
 */
#include "engine/widgets/label.h"

#include "engine/canvas.h"
#include "engine/engine.h"

namespace brockwen {
namespace {

constexpr float LineSpacing = 1.4f;

// UTF-8 continuation bytes have the top bits 10: of 0xc3 0xa9, only 0xc3 begins a character.
bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

std::size_t NextCharacter(const std::string& text, std::size_t at) {
  return std::find_if(text.begin() + at + 1, text.end(), BeginsCharacter) - text.begin();
}

}  // namespace

void Label::Read(Settings& settings) {
  settings.Optional("text", text);
  settings.Optional("size", font.size);
  settings.Optional("color", color);
  settings.Optional("bold", font.bold);
  std::string align = "centre";
  settings.Optional("align", align);
  // The check runs after Read has returned, so it holds its own copy of align.
  settings.Check(
      "align", [align] { return align == "centre" || align == "left"; }, "is centre or left");
  alignLeft = align == "left";
}

void Label::SetText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  // The stored lines are matched by width alone, so new text has to void them here.
  wrappedAt.reset();
  ResetCharacters();
}

int Label::CharacterCount() const { return static_cast<int>(std::ranges::count_if(text, BeginsCharacter)); }

Label::CharacterStyle& Label::Character(int index) {
  // One style per character, spaces included; an index out of range throws.
  characters.resize(CharacterCount());
  return characters.at(index);
}

bool Label::Fits() {
  const Vec2 box = Object().size;
  // The last line adds no spacing: three lines at size 20 take 2 * 28 + 20 = 76.
  const float height = (static_cast<float>(Lines().size()) - 1) * font.size * LineSpacing + font.size;
  return height <= box.y && std::ranges::all_of(lines, [&](const Line& line) { return line.width <= box.x; });
}

const std::vector<Label::Line>& Label::Lines() {
  if (wrappedAt == Object().size.x) return lines;
  wrappedAt = Object().size.x;
  lines.clear();
  const std::vector<bool> mayBreakAfter = LineBreakOpportunities(text);
  for (std::size_t begin = 0; begin < text.size();) {
    lines.push_back(LongestLine(begin, mayBreakAfter));
    begin = std::min(text.find_first_not_of(' ', lines.back().end), text.size());
    // One newline is consumed per line, so two in a row leave an empty line between.
    if (text[begin] == '\n') ++begin;
  }
  return lines;
}

Label::Line Label::Measure(std::size_t begin, std::size_t end) const {
  while (end > begin && text[end - 1] == ' ') --end;
  return {begin, end, Engine::Current().platform.screen.TextWidth(text.substr(begin, end - begin), font)};
}

// A word that is wider than the box gets a line to itself, and sticks out.
Label::Line Label::LongestLine(std::size_t begin, const std::vector<bool>& mayBreakAfter) const {
  const std::size_t last = std::min(text.find('\n', begin), text.size());
  const Line whole = Measure(begin, last);
  if (whole.width <= *wrappedAt) return whole;
  std::optional<Line> best;
  for (std::size_t end = begin + 1; end < last; ++end) {
    if (!mayBreakAfter[end - 1]) continue;
    const Line line = Measure(begin, end);
    // The last break that fitted wins; if even the first is too wide, that piece is returned as it
    // is.
    if (line.width > *wrappedAt) return best.value_or(line);
    best = line;
  }
  return best.value_or(whole);
}

void Label::Draw(Canvas& canvas) {
  const float lineHeight = font.size * LineSpacing;
  float y = -(static_cast<float>(Lines().size()) - 1) * lineHeight / 2;
  for (const Line& line : lines) {
    const float left = alignLeft ? canvas.Box().x : -line.width / 2;
    if (!characters.empty()) {
      DrawCharacters(canvas, line, {left, y});
    } else if (line.end > line.begin) {
      canvas.Add(Shape::Text{text.substr(line.begin, line.end - line.begin), font},
                 Rect::Around({left + line.width / 2, y}, {line.width, font.size}), color);
    }
    y += lineHeight;
  }
}

void Label::DrawCharacters(Canvas& canvas, const Line& line, Vec2 leftMiddle) const {
  // Styles are numbered through the whole text, so those of the characters before this line are
  // skipped.
  auto style = characters.begin() + std::count_if(text.begin(), text.begin() + line.begin, BeginsCharacter);
  for (std::size_t at = line.begin; at < line.end; at = NextCharacter(text, at), ++style) {
    if (text[at] == ' ') continue;
    const Line character = Measure(at, NextCharacter(text, at));
    // Measured from the line's start, so that spacing matches the whole run: if that reaches 30
    // and the character is 14 wide, its centre is at 23.
    const Vec2 centre = leftMiddle + Vec2{Measure(line.begin, character.end).width - character.width / 2, 0};
    canvas.Add(Shape::Text{text.substr(at, character.end - at), font},
               Rect::Around(centre + style->offset, {character.width, font.size}),
               {color.r, color.g, color.b, style->alpha.value_or(color.a)});
  }
}

}  // namespace brockwen
