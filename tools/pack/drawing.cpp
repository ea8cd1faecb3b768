/*
 * Joins an SVG drawing with its props into one document, measures its elements and works out where
 * its state-dependent parts show. The constructor's steps build on one another: ids and references
 * are collected from the assembled document, the digest and the ruler are made with those ids in
 * place, and the conditionals come last because they need the references and the ruler. ArtFolder
 * loads drawings on demand and shares them by file name.
 */
#include "pack/drawing.h"

#include <algorithm>
#include <ranges>

#include "pack/ruler.h"
#include "platform/digest.h"

namespace brockwen::pack {
namespace {

constexpr int DeepestUse = 32;

}  // namespace

// `drawer-open !key-taken` puts drawer-open in `on` and key-taken in `off`. An empty text leaves
// both empty, and then Holds is true whatever the states.
When::When(const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) word[0] == '!' ? off.insert(word.substr(1)) : on.insert(word);
}

bool When::Holds(const Names& states) const {
  const auto isOn = [&](const std::string& state) { return states.contains(state); };
  return std::ranges::all_of(on, isOn) && std::ranges::none_of(off, isOn);
}

Names When::All() const {
  Names all = on;
  all.insert(off.begin(), off.end());
  return all;
}

Drawing::Drawing(const std::filesystem::path& path, const PropFiles& props) : file(path) {
  std::istringstream box(file.Root().attribute("viewBox").value());
  if (!(box >> viewBox.x >> viewBox.y >> viewBox.width >> viewBox.height) || viewBox.IsEmpty()) {
    throw ContentError(file.Where(file.Root()), "a drawing needs a viewBox, such as \"0 0 720 720\"");
  }
  AssembleWithProps(file, props, document);
  ForEachElement(document, [this](pugi::xml_node element) {
    if (element.attribute("id") || IsInPlace(element) || element.attribute("data-when")) Identify(element);
    for (std::string& id : ReferencesOf(element)) users.emplace(std::move(id), element);
  });
  // Taken once the props and the ids are in, so that a change to either gives Look::Key another
  // digest.
  digest = brockwen::Digest(ToText(document));
  ruler = std::make_unique<Ruler>(document, viewBox, path);
  FindConditionals();
}

// Defined here because the header merely declares Ruler, and destroying the unique_ptr needs the
// complete type.
Drawing::~Drawing() = default;

// Only an element with an id can be measured.
std::string Drawing::Identify(pugi::xml_node element) {
  // The count so far makes the id, as `_0` or `_12`; Bounds leaves names with a leading underscore
  // out of its suggestions. With a duplicate id the first element keeps the entry.
  if (!element.attribute("id")) SetAttribute(element, "id", fmt::format("_{}", elements.size()));
  return elements.emplace(element.attribute("id").value(), element).first->first;
}

void Drawing::FindConditionals() {
  std::map<pugi::xml_node, int> indices;
  ForEachElement(document, [&](pugi::xml_node element) {
    if (!element.attribute("data-when")) return;
    Conditional conditional{element.attribute("id").value(), When(element.attribute("data-when").value())};
    FindPlaces(element, conditional.places, 0);
    // A <use> of something in between would show this element whatever stands above that.
    for (auto above = element; above && conditional.inside < 0 && !IsUsedElsewhere(above);
         above = above.parent()) {
      // Outer elements must be visited before inner ones for their index to be here. Visible, in
      // look.cpp, counts on that order too.
      if (indices.contains(above.parent())) conditional.inside = indices[above.parent()];
    }
    states.merge(conditional.when.All());
    indices[element] = static_cast<int>(conditionals.size());
    conditionals.push_back(std::move(conditional));
  });
}

bool Drawing::IsUsedElsewhere(pugi::xml_node element) const {
  return users.contains(element.attribute("id").value());
}

// Follows references backwards: a shape kept in defs and shown by two use elements gets the boxes
// of those two. Holders count too, since a use of a group shows what is in it. A circle of
// references would recurse without end, hence the depth limit.
void Drawing::FindPlaces(pugi::xml_node element, std::vector<Rect>& places, int depth) const {
  if (depth > DeepestUse) throw ContentError(file.path.string(), "a <use> leads back to itself");
  if (IsInPlace(element)) places.push_back(ruler->Measure(element));
  for (auto holder = element; holder; holder = holder.parent()) {
    const auto [first, last] = users.equal_range(holder.attribute("id").value());
    for (const auto& [id, user] : std::ranges::subrange(first, last)) FindPlaces(user, places, depth + 1);
  }
}

Rect Drawing::Bounds(const Node& id) const {
  const auto element = elements.find(id.Text());
  // An element that is not in place, or whose box is empty, falls through to the same failure as
  // an unknown id.
  const bool exists = element != elements.end() && IsInPlace(element->second);
  if (const Rect bounds = exists ? ruler->Measure(element->second) : Rect(); !bounds.IsEmpty()) return bounds;

  std::vector<std::string> known;
  for (const auto& [name, each] : elements) {
    if (name[0] != '_' && name != id.text && IsInPlace(each)) known.push_back(name);
  }
  id.Fail(fmt::format("{} draws no element \"{}\"; it has {}", file.path.filename().string(), id.text,
                      Listed(known)));
}

Rect Drawing::CloseBounds(const Node& id) const {
  const Rect loose = Bounds(id);
  return ruler->Tighten(loose, elements.at(id.Text()));
}

bool Drawing::Encloses(const std::string& outer, const std::string& inner) const {
  // Climbs from the inner element, so an id encloses itself. `inner` must be a known id, or at()
  // throws.
  for (pugi::xml_node element = elements.at(inner); element; element = element.parent()) {
    if (element.attribute("id").value() == outer) return true;
  }
  return false;
}

ArtFolder::ArtFolder(std::filesystem::path artFolder, PropFiles sharedProps)
    : folder(std::move(artFolder)), props(std::move(sharedProps)) {
  if (const auto own = folder / "props.svg"; std::filesystem::exists(own)) {
    props.insert(props.begin(), std::make_shared<SvgFile>(own));
  }
}

std::shared_ptr<const Drawing> ArtFolder::Get(const Node& fileName) {
  if (const auto known = drawings.find(fileName.Text()); known != drawings.end()) return known->second;
  if (!std::filesystem::is_regular_file(folder / fileName.text)) {
    const auto name = [](const std::filesystem::path& path) { return path.filename().string(); };
    const auto files = FilesIn(folder, ".svg");
    fileName.Fail(fmt::format("no drawing \"{}\"; {} holds {}", fileName.text, folder.string(),
                              Listed(files | std::views::transform(name))));
  }
  // Looks hold the same pointer, so a drawing can outlive the ArtFolder that loaded it.
  return drawings[fileName.text] = std::make_shared<Drawing>(folder / fileName.text, props);
}

}  // namespace brockwen::pack
