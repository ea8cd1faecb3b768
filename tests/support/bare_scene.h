#pragma once

#include <nlohmann/json.hpp>

#include "replay/player.h"

namespace brockwen {

// Leaves the current scene for one of a single object, with these compiled components.
inline void OpenBareScene(Player& player, const std::string& components = "") {
  auto scene = nlohmann::json::parse(R"({"names": {}, "root": {
    "name": "", "at": [0, 0], "size": [720, 1280], "components": [],
    "children": [{"name": "only", "at": [0, 0], "size": [720, 1280], "children": []}]}})");
  scene["root"]["children"][0]["components"] = nlohmann::json::parse("[" + components + "]");
  player.Program().OpenScene(std::make_shared<const nlohmann::json>(std::move(scene)));
  player.Settle();
}

}  // namespace brockwen
