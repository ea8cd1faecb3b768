/*
 * Keeps the current game's package: pictures are found through the engine it is mounted in, texts
 * in the package itself.
 */
#include "core/asset_manager.h"

#include "engine/engine.h"

namespace brockwen {

void AssetManager::SetBundle(std::shared_ptr<Package> package) {
  bundle = std::move(package);
  Engine::Current().Mount(bundle);
  Engine::Current().platform.screen.ReleaseUnusedPictures();
}

Picture AssetManager::GetSprite(const std::string& name) const { return Engine::Current().FindPicture(name); }

std::optional<std::string> AssetManager::GetTextAsset(const std::string& name) const {
  // Without a package every name gives no text.
  return bundle ? bundle->ReadText(name) : std::nullopt;
}

}  // namespace brockwen
