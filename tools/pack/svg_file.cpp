/*
 * Loads SVG drawings, indexes their elements by id, and builds one document from a drawing and the
 * props it refers to. AssembleWithProps follows references from element to element through a
 * queue, taking ids that the drawing lacks from the prop files. Error messages give file and line,
 * for which SvgFile keeps the source text beside the parsed tree.
 */
#include "pack/svg_file.h"

#include <algorithm>
#include <deque>

#include "pack/source.h"

namespace brockwen::pack {
namespace {

// The child of <defs>, or of the root, that holds the element.
pugi::xml_node PropAround(pugi::xml_node element) {
  // The root element is recognised by its parent, the document node, so its direct children count
  // as props too.
  const auto holdsProps = [](pugi::xml_node node) {
    return node.name() == std::string_view("defs") || node.parent().type() == pugi::node_document;
  };
  while (!holdsProps(element.parent())) element = element.parent();
  return element;
}

}  // namespace

bool IsInPlace(pugi::xml_node element) {
  // Looks at the ancestors and not at the element itself. One inside <defs> or <clipPath>, say, is
  // not in place, however many groups lie between.
  for (element = element.parent(); element.type() == pugi::node_element; element = element.parent()) {
    const std::string_view name = element.name();
    if (name != "g" && name != "svg") return false;
  }
  return true;
}

std::vector<std::string> ReferencesOf(pugi::xml_node element) {
  std::vector<std::string> references;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    // The ending matches both `href` and `xlink:href`.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
      references.emplace_back(value.substr(1));
    }
    constexpr std::string_view Opening = "url(#";
    // One value can hold several: `url(#a) url(#b)` gives `a` and `b`. Without a closing bracket,
    // the rest of the value is taken.
    for (std::size_t at = 0; (at = value.find(Opening, at)) != value.npos;) {
      at += Opening.size();
      references.emplace_back(value.substr(at, value.find(')', at) - at));
    }
  }
  return references;
}

SvgFile::SvgFile(const std::filesystem::path& path) : path(path), text(ReadSource(path)) {
  if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    throw ContentError(Where(parsed.offset), parsed.description());
  }
  ForEachElement(Root(), [this](pugi::xml_node element) {
    const std::string id = element.attribute("id").value();
    // emplace leaves an existing entry alone, so ids[id] in the message is still the first element
    // with that id.
    if (!id.empty() && !ids.emplace(id, element).second) {
      throw ContentError(Where(element), fmt::format("the id \"{}\" stands at {} too", id, Where(ids[id])));
    }
  });
}

pugi::xml_node SvgFile::Find(const std::string& id) const {
  const auto found = ids.find(id);
  return found == ids.end() ? pugi::xml_node() : found->second;
}

std::string SvgFile::Where(std::ptrdiff_t offset) const {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
  return fmt::format("{}:{}", path.string(), std::count(text.begin(), end, '\n') + 1);
}

void AssembleWithProps(const SvgFile& file, const PropFiles& props, pugi::xml_document& assembled) {
  struct Placed {
    const SvgFile* file;
    pugi::xml_node element;
    std::string Where() const { return file->Where(element); }
  };
  std::map<std::string, Placed> defined;
  std::deque<std::pair<std::string, Placed>> wanted;
  // Records the ids in a subtree and queues its references. Ids must be unique across the drawing
  // and all props taken in, since they end up in one document.
  const auto take = [&](const SvgFile& from, pugi::xml_node top) {
    ForEachElement(top, [&](pugi::xml_node element) {
      const Placed here{&from, element};
      const std::string id = element.attribute("id").value();
      if (!id.empty() && !defined.emplace(id, here).second) {
        throw ContentError(
            defined[id].Where(),
            fmt::format("the id \"{}\" is also inside a prop that {} uses, at {}; name it otherwise", id,
                        file.path.filename().string(), here.Where()));
      }
      for (std::string& reference : ReferencesOf(element)) wanted.emplace_back(std::move(reference), here);
    });
  };

  pugi::xml_node defs = assembled.append_copy(file.Root()).append_child("defs");
  // If the drawing refers to `lamp`, and that prop to `glow`, then taking `lamp` queues `glow` for
  // a later round.
  for (take(file, file.Root()); !wanted.empty(); wanted.pop_front()) {
    const auto& [id, wanter] = wanted.front();
    // Skips what the drawing or an earlier prop has brought along, so a prop is copied once and
    // props that refer to each other don't loop.
    if (defined.contains(id)) continue;
    // The first file in the order of `props` that has the id supplies it.
    const auto source =
        std::ranges::find_if(props, [&](const auto& each) { return !each->Find(id).empty(); });
    if (source == props.end()) {
      throw ContentError(wanter.Where(),
                         fmt::format("neither this drawing nor any prop has the id \"{}\"", id));
    }
    // The whole child of <defs> or the root is copied, so an element nested in a group brings that
    // group with it.
    const pugi::xml_node prop = PropAround((*source)->Find(id));
    defs.append_copy(prop);
    take(**source, prop);
  }
}

}  // namespace brockwen::pack
