#pragma once

#include <optional>

#include "core/singleton_component.h"

namespace brockwen {

class Package;

// Holds the package of the current game.
class AssetManager final : public SingletonComponent<AssetManager> {
 public:
  const std::shared_ptr<Package>& Bundle() const { return bundle; }
  // Null unloads the held package, and all that was loaded from it.
  void SetBundle(std::shared_ptr<Package> package);

  Picture GetSprite(const std::string& name) const;
  std::optional<std::string> GetTextAsset(const std::string& name) const;

 private:
  std::shared_ptr<Package> bundle;
};

}  // namespace brockwen
