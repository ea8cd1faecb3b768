#include <fmt/core.h>

#include <span>

#include "app/components.h"
#include "pack/package_writer.h"
#include "pack/sheets.h"
#include "platform/platform.h"

namespace brockwen::pack {
namespace {

namespace fs = std::filesystem;

constexpr char Usage[] =
    "usage: brockwen-pack [--content DIR] [--out DIR] [--package-url URL] [--sheets DIR] NAME...\n"
    "NAME is a folder of DIR/games, or \"common\". By default it reads ./content and writes beside itself.\n"
    "--sheets also lays the pictures out on sheets, for looking them over.";

struct Options {
  explicit Options(std::span<char*> arguments) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
      if (**argument != '-') {
        names.push_back(*argument);
      } else if (const auto option = values.find(*argument);
                 option != values.end() && ++argument != arguments.end()) {
        option->second = *argument;
      } else {
        throw std::runtime_error(Usage);
      }
    }
    if (names.empty()) throw std::runtime_error(Usage);
  }

  std::vector<std::string> names;
  std::map<std::string, std::string> values{
      {"--content", "content"}, {"--out", ProgramFolder()}, {"--package-url", "packages/"}, {"--sheets", ""}};
};

void Pack(const Options& options) {
  const fs::path contentFolder = options.values.at("--content");
  const Folders out{options.values.at("--out"), "", ""};
  const Content content(contentFolder, AllComponents());
  for (const std::string& name : options.names) {
    const bool common = name == "common";
    const Compiled compiled = common ? content.CompileCommon(options.values.at("--package-url"))
                                     : content.CompileGame(contentFolder / "games" / name);
    const Package::Entries entries = MakeEntries(compiled, out.program / "pack-cache" / name, name);
    UnsyncedDisk().Replace(out.Scene(compiled.sceneIndex), compiled.scene.dump());
    WriteZip(entries, common ? out.CommonPackage() : out.program / "packages" / name);
    if (const std::string& sheets = options.values.at("--sheets"); !sheets.empty()) {
      WriteSheets(compiled, entries, sheets, name);
    }
  }
}

}  // namespace
}  // namespace brockwen::pack

int main(int count, char** arguments) try {
  brockwen::pack::Pack(brockwen::pack::Options({arguments + 1, arguments + count}));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
