#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "pack/look.h"

namespace brockwen::pack {

// By their names in the package.
using Pictures = std::map<std::string, Look>;

// An element of items.svg, fitted into a square.
Look ItemLook(ArtFolder& art, const Node& name);

// Turns a tree of objects, its templates resolved, into what the engine's SceneReader takes, and notes the
// pictures that it needs.
class SceneCompiler final {
 public:
  SceneCompiler(ArtFolder& art, Pictures& pictures, Names world = {})
      : art(art), pictures(pictures), world(std::move(world)) {}

  nlohmann::json Compile(const Node& root);

  // The states that some picture turns on, and those that some `when` asks for.
  const Names& OwnedStates() const { return ownedStates; }
  const Names& AskedStates() const { return askedStates; }

 private:
  // An object with `art`, as its children see it.
  struct View {
    Look look;
    float scale;  // From the drawing's units to the screen's.

    // Measured from the view's centre.
    Rect ToScreen(const Rect& inDrawing) const {
      return Rect::Around((inDrawing.Centre() - look.area.Centre()) * scale, inDrawing.Size() * scale);
    }
  };

  struct Place {
    std::string name;  // Its pictures' names begin with this.
    Rect box;          // Measured from its view's centre.
    std::optional<View> view;
    std::optional<Rect> faces;  // The box of the zoomed view's item, below an object with `faces`.
  };

  using NamedLooks = std::vector<std::pair<std::string, Look>>;

  nlohmann::json CompileObject(const Node& object, const Place& parent);
  Look AsChanges(Look look, const std::string& name);
  Place Locate(const Node& object, const Place& parent);
  View OpenView(const Node& object, Vec2 size);
  View FaceUnder(const Node& over, const Rect& faces);
  Rect AreaOf(const Node& object, const View& view) const;
  NamedLooks PicturesOf(const Node& object, const Place& place);
  Look Vary(const std::optional<Look>& base, const Node& picture, const Place& place);
  void ReadStates(Look& look, const Node& states);
  nlohmann::json ComponentsOf(const Node& object, const Place& place, const NamedLooks& looks);
  nlohmann::json Settings(const Node& value, const Place& place) const;
  nlohmann::json PatchesOf(const Node& object, const Place& place, const NamedLooks& looks);

  ArtFolder& art;
  Pictures& pictures;
  Names world;
  std::vector<std::string> viewPictures;  // In the order of the scene.
  Names ownedStates;
  Names askedStates;
};

// Takes the authors' files and lines out of a compiled scene.
void StripPlaces(nlohmann::json& compiled);

}  // namespace brockwen::pack
