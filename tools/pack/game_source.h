#pragma once

#include "pack/drawing.h"
#include "pack/templates.h"

namespace brockwen::pack {

// Fails when another folder beside this game's claims the same stage, for the two would share a scene.
void CheckStageIsItsOwn(const std::filesystem::path& gameFolder);

// A game's scene.yaml: what it says of the game as a whole, and how that goes into the shell.
class GameSource final {
 public:
  explicit GameSource(const std::filesystem::path& gameFolder);

  int Stage() const;
  // `brass-key` to `Item001`, and so for the flags.
  const std::map<std::string, std::string>& GivenNames() const { return givenNames; }
  // The name of each item's picture, with its element of items.svg.
  std::map<std::string, Node> ItemPictures() const;
  Names WorldStates() const;
  Node OwnTemplates() const { return Section("templates"); }
  Node ShellParameters(const Templates& templates) const;

  // A state that nothing turns on, or that nothing heeds, is a slip of the pen.
  void CheckStates(const ArtFolder& art, const Names& owned, const Names& asked) const;

 private:
  Node Section(std::string_view key) const;
  void GiveNames(std::string_view section, std::string_view prefix);
  Node Views(const Templates& templates) const;
  Node ItemImages() const;

  std::string project;
  Node scene;
  std::map<std::string, std::string> givenNames;
};

}  // namespace brockwen::pack
