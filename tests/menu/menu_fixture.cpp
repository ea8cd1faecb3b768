/*
 * Sets up a temporary program folder with eighteen empty scenes, links to the built fonts and
 * common package, and the real menu as JSON in memory. A test edits that JSON, then Open() writes
 * it to disk and starts a player on it; later edits wait for the next Open().
 */
#include "menu_fixture.h"

#include "core/asset_manager.h"
#include "pack/package_writer.h"

namespace brockwen {
namespace {

using nlohmann::json;

constexpr char EmptyScene[] =
    R"({"names": {}, "root": {"name": "", "at": [0, 0], "size": [720, 1280], "components": [], "children": []}})";

// Looks at an object's own components before its children, depth first, and returns null if none
// fits. The pointer leads into the tree itself, so writing through it changes the menu.
json* FindSettings(json& object, const std::string& type) {
  for (json& component : object.at("components")) {
    if (component.at("type") == type) return &component.at("settings");
  }
  for (json& child : object.at("children")) {
    if (json* found = FindSettings(child, type)) return found;
  }
  return nullptr;
}

Folders FoldersIn(const std::filesystem::path& program) { return {program, {}, {}}; }

}  // namespace

MenuFixture::MenuFixture() {
  const Folders built = FoldersIn(ProgramFolder());
  const Folders own = FoldersIn(program.Path());
  for (int stage = 1; stage <= 18; ++stage) UnsyncedDisk().Replace(own.Scene(stage), EmptyScene);
  create_symlink(built.Fonts(), own.Fonts());
  create_symlink(built.CommonPackage(), own.CommonPackage());
  menu = json::parse(ReadFile(built.Scene(0)).value());
  SettingsOf("DownloadManager")["downloadURL_android"] = "packages/";
}

void MenuFixture::TearDown() {
  // Without Open() there is no player to ask. A test that expects errors must take them from the
  // log before this point.
  if (!player) return;
  EXPECT_THAT(player->log.Take(LogLevel::Error), testing::IsEmpty());
}

void MenuFixture::Open() {
  UnsyncedDisk().Replace(FoldersIn(program.Path()).Scene(0), menu.dump());
  // emplace() destroys the former player before it builds the next, so two programs never run side
  // by side.
  player.emplace(Player::Setup{.program = program.Path(), .prepare = prepare});
}

json& MenuFixture::SettingsOf(const std::string& type) {
  json* settings = FindSettings(menu.at("root"), type);
  if (!settings) throw std::runtime_error("the menu has no " + type);
  return *settings;
}

std::string MenuFixture::PackageNamed(const std::string& name, const std::string& label) {
  const auto path = program.Path() / "scratch.zip";
  pack::WriteZip({{Package::TextEntry("name"), name}, {Package::LabelEntry, label}}, path);
  return ReadFile(path).value();
}

std::string MenuFixture::HeldPackage() {
  const auto& held = AssetManager::Instance().Bundle();
  return held ? held->ReadText("name").value() : "";
}

void MenuFixture::BackToMenu() {
  player->Program().LoadScene(0);
  player->Settle();
}

}  // namespace brockwen
