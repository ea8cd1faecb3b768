#include <fmt/core.h>

#include <span>

#include "app/components.h"
#include "pack/game_source.h"
#include "pack/own_code.h"
#include "pack/pack_record.h"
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
  const std::string& sheets = options.values.at("--sheets");
  const std::string& packageUrl = options.values.at("--package-url");
  const std::string drawing = fmt::format("{} {}", DrawingCode, LibraryVersions());
  const Content content(contentFolder, AllComponents());
  for (const std::string& name : options.names) {
    const bool common = name == "common";
    const fs::path gameFolder = contentFolder / "games" / name;
    const fs::path package = common ? out.CommonPackage() : out.program / "packages" / name;
    const fs::path recordPath = out.program / "pack-cache" / (name + ".json");
    std::vector<fs::path> read{contentFolder / "common", contentFolder / "props"};
    if (!common) read.push_back(gameFolder);
    const std::string sources =
        DigestOfSources(fmt::format("{} {} {}", PackingCode, drawing, common ? packageUrl : ""), read);

    // Only the check depends on the code of the components, and it takes a moment.
    const std::optional<PackRecord> last = PackRecord::Load(recordPath);
    if (last && last->sources == sources && last->OutputsUntouched() && sheets.empty()) {
      if (!common) CheckStageIsItsOwn(gameFolder);
      content.Check(last->placedScene, last->pictures, last->ownTexts);
      fmt::print("{}: nothing new\n", name);
      continue;
    }

    const Compiled compiled = common ? content.CompileCommon(packageUrl) : content.CompileGame(gameFolder);
    const Package::Entries entries = MakeEntries(compiled, out.program / "pack-cache" / name, name, drawing);
    UnsyncedDisk().Replace(out.Scene(compiled.sceneIndex), compiled.scene.dump());
    WriteZip(entries, package);
    if (!sheets.empty()) WriteSheets(compiled, entries, sheets, name);

    PackRecord record{sources, compiled.sceneIndex, compiled.placedScene, {}, compiled.ownTexts, {}};
    for (const auto& [picture, look] : compiled.pictures) record.pictures.insert(picture);
    record.NoteOutputs({out.Scene(compiled.sceneIndex), package});
    record.Save(recordPath);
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
