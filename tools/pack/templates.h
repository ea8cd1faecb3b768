#pragma once

#include "pack/source.h"

namespace brockwen::pack {

// Puts the value of each parameter in place of its `$name`.
void Substitute(Node& node, const Node& parameters);

// Objects that other objects may be `like`.
class Templates final {
 public:
  void Add(const Node& byName);
  // Resolves `like` and `with` in the object and all below it.
  void Expand(Node& object) const;

 private:
  Node Instantiate(Node object, int depth) const;

  Node templates;
};

}  // namespace brockwen::pack
