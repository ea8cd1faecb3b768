#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace brockwen::pack {

// Visits every element at and below the node, in the order of the file.
template <class Visitor>
void ForEachElement(pugi::xml_node node, Visitor&& visit) {
  if (node.type() == pugi::node_element) visit(node);
  for (const pugi::xml_node child : node.children()) ForEachElement(child, visit);
}

// Whether the element is drawn where it stands, and not only where something refers to it.
bool IsInPlace(pugi::xml_node element);

// The ids that the element's own attributes refer to.
std::vector<std::string> ReferencesOf(pugi::xml_node element);

// An SVG file as it was written.
class SvgFile final {
 public:
  explicit SvgFile(const std::filesystem::path& path);

  pugi::xml_node Root() const { return document.document_element(); }
  // Null when there is none.
  pugi::xml_node Find(const std::string& id) const;
  // "file:line"
  std::string Where(pugi::xml_node element) const { return Where(element.offset_debug()); }

  const std::filesystem::path path;

 private:
  std::string Where(std::ptrdiff_t offset) const;

  std::string text;
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node> ids;
};

using PropFiles = std::vector<std::shared_ptr<const SvgFile>>;

// The file with the props that it uses, and those that they use, put into it. Earlier prop files win.
void AssembleWithProps(const SvgFile& file, const PropFiles& props, pugi::xml_document& assembled);

}  // namespace brockwen::pack
