/*
 * Reads the command line and packs the named folders one after another, in the order given, with
 * one set of content for all of them. Options turns the arguments into names and option values,
 * PackAll puts those into a job and runs it once for each name, and main prints the exception that
 * ends a run and returns 1. The first failure therefore stops the run, and the names after it are
 * not packed.
 */
#include <fmt/core.h>

#include <span>

#include "app/components.h"
#include "menu/stages.h"
#include "pack/own_code.h"
#include "pack/packer.h"
#include "platform/platform.h"

namespace brockwen::pack {
namespace {

constexpr char Usage[] =
    "usage: brockwen-pack [--content DIR] [--out DIR] [--package-url URL] [--sheets DIR] NAME...\n"
    "NAME is a folder of DIR/games, or \"common\". By default it reads ./content and writes beside itself.\n"
    "--sheets also lays the pictures out on sheets, for looking them over.";

struct Options {
  explicit Options(std::span<char*> arguments) {
    // An option takes the argument after it, whatever that looks like, so the loop steps twice for
    // it. Names may stand before or after options: "--out build common" leaves one name, common.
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

void PackAll(const Options& options) {
  const PackJob job{.contentFolder = options.values.at("--content"),
                    .programFolder = options.values.at("--out"),
                    .packageUrl = options.values.at("--package-url"),
                    .sheets = options.values.at("--sheets"),
                    .packingCode = PackingCode,
                    .drawingCode = DrawingCode,
                    .label = [](const std::string& name) {
                      // Only games come here, since Pack asks for no label when the name is
                      // common.
                      const GameStage* stage = FindStage(name);
                      if (!stage) throw std::runtime_error(name + " is the name of no stage in the menu");
                      return PackageLabel(stage->projectName, stage->assetVersion);
                    }};
  const Content content(job.contentFolder, AllComponents());
  for (const std::string& name : options.names) pack::Pack(content, job, name);
}

}  // namespace
}  // namespace brockwen::pack

int main(int count, char** arguments) try {
  brockwen::pack::PackAll(brockwen::pack::Options({arguments + 1, arguments + count}));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
