/*
 * Packs one name from its source folders into a scene file and a package, or finds that nothing
 * has changed. The digest of all inputs is compared with the record of the last pack; if it
 * matches, only the checks run, on the scene kept in that record. Otherwise the content is
 * compiled, its entries are made, the outputs are written, and a new record is saved.
 */
#include "pack/packer.h"

#include "pack/game_source.h"
#include "pack/pack_record.h"
#include "pack/package_writer.h"
#include "pack/sheets.h"
#include "platform/disk.h"
#include "platform/platform.h"

namespace brockwen::pack {

namespace fs = std::filesystem;

bool Pack(const Content& content, const PackJob& job, const std::string& name) {
  const Folders out{job.programFolder, "", ""};
  const bool common = name == "common";
  const fs::path gameFolder = job.contentFolder / "games" / name;
  const fs::path package = common ? out.CommonPackage() : out.program / "packages" / name;
  const fs::path recordPath = out.program / "pack-cache" / (name + ".json");
  const std::string drawing = fmt::format("{} {}", job.drawingCode, LibraryVersions());
  std::vector<fs::path> read{job.contentFolder / "common", job.contentFolder / "props"};
  if (!common) read.push_back(gameFolder);
  const std::string label = common ? "" : job.label(name);
  // The package URL counts only for common, the one pack that is compiled with it, so another URL
  // does not make the games anew.
  const std::string sources = DigestOfSources(
      fmt::format("{} {} {} {}", job.packingCode, drawing, common ? job.packageUrl : "", label), read);

  const std::optional<PackRecord> last = PackRecord::Load(recordPath);
  // Sheets are laid out from the compiled entries, which a skipped pack does not have, so asking
  // for them forces the full way.
  if (last && last->sources == sources && last->OutputsUntouched() && job.sheets.empty()) {
    if (!common) CheckStageIsItsOwn(gameFolder);
    content.Check(last->placedScene, last->pictures, last->ownTexts);
    fmt::print("{}: nothing new\n", name);
    return false;
  }

  const Compiled compiled = common ? content.CompileCommon(job.packageUrl) : content.CompileGame(gameFolder);
  Package::Entries entries = MakeEntries(compiled, out.program / "pack-cache" / name, name, drawing);
  if (!common) entries[Package::LabelEntry] = label;
  UnsyncedDisk().Replace(out.Scene(compiled.sceneIndex), compiled.scene.dump());
  WriteZip(entries, package);
  if (!job.sheets.empty()) WriteSheets(compiled, entries, job.sheets, name);

  PackRecord record{sources, compiled.sceneIndex, compiled.placedScene, {}, compiled.ownTexts, {}};
  for (const auto& [picture, look] : compiled.pictures) record.pictures.insert(picture);
  record.NoteOutputs({out.Scene(compiled.sceneIndex), package});
  // The record is saved last. If a step before it throws, the old record stays and does not vouch
  // for the new outputs.
  record.Save(recordPath);
  return true;
}

}  // namespace brockwen::pack
