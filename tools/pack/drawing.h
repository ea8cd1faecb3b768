#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pack/source.h"
#include "pack/svg_file.h"
#include "platform/geometry.h"

namespace brockwen::pack {

class Ruler;

using Names = std::set<std::string>;

// `drawer-open !key-taken`
struct When {
  explicit When(const std::string& text);
  bool Holds(const Names& states) const;
  Names All() const;

  Names on;
  Names off;
};

// A drawing with its props, measured.
class Drawing final {
 public:
  // An element with `data-when`.
  struct Conditional {
    std::string id;
    When when;
    std::vector<Rect> places{};  // Where it shows, itself or through <use>.
    int inside = -1;             // The conditional that hides it too, if any.
  };

  Drawing(const std::filesystem::path& path, const PropFiles& props);
  ~Drawing();

  const SvgFile& File() const { return file; }
  const pugi::xml_document& Document() const { return document; }
  const std::string& Digest() const { return digest; }
  const Rect& ViewBox() const { return viewBox; }
  const std::vector<Conditional>& Conditionals() const { return conditionals; }
  const Names& States() const { return states; }

  // The box of the element that the node names, with everything in it drawn. Fails when there is none.
  Rect Bounds(const Node& id) const;
  // The same, but close around turned shapes too, for an element that is to fill its picture.
  Rect CloseBounds(const Node& id) const;
  // Whether the first element is the second or holds it.
  bool Encloses(const std::string& outer, const std::string& inner) const;

 private:
  std::string Identify(pugi::xml_node element);
  void FindConditionals();
  void FindPlaces(pugi::xml_node element, std::vector<Rect>& places, int depth) const;
  bool IsUsedElsewhere(pugi::xml_node element) const;

  SvgFile file;
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node> elements;
  std::multimap<std::string, pugi::xml_node> users;  // By the id that they refer to.
  std::string digest;
  Rect viewBox;
  std::vector<Conditional> conditionals;
  Names states;
  std::unique_ptr<Ruler> ruler;
};

// The drawings of one folder, each loaded once.
class ArtFolder final {
 public:
  ArtFolder(std::filesystem::path folder, PropFiles sharedProps);

  std::shared_ptr<const Drawing> Get(const Node& fileName);
  const std::map<std::string, std::shared_ptr<const Drawing>>& Loaded() const { return drawings; }

 private:
  std::filesystem::path folder;
  PropFiles props;
  std::map<std::string, std::shared_ptr<const Drawing>> drawings;
};

}  // namespace brockwen::pack
