/*
 * Turns a text recipe into the bytes of a WAV file by running sox. Each voice line becomes a sound
 * file of its own in a temporary folder, and a last run joins these and applies the effects of the
 * `mix` line.
 */
#include "pack/sound_recipe.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "pack/source.h"
#include "platform/disk.h"

namespace brockwen::pack {
namespace {

using Words = std::vector<std::string>;

void RunSox(Words words, const std::string& effects, const std::string& where) {
  // -R makes noise the same on every run.
  words.insert(words.begin(), {"sox", "-R", "-V1"});
  std::istringstream stream(effects);
  for (std::string word; stream >> word;) words.push_back(word);
  // Collected after the last word is added, since growing `words` could move the strings that
  // these pointers refer to.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t process = 0;
  if (posix_spawnp(&process, "sox", nullptr, nullptr, arguments.data(), environ) != 0) {
    throw ContentError(where, "sox cannot be started; is it installed?");
  }
  // Waits for sox to end, so its output file is complete when the caller goes on.
  if (int status = 0; waitpid(process, &status, 0) < 0 || status != 0) {
    throw ContentError(where, "sox refuses these effects, for the reason above");
  }
}

}  // namespace

std::string MakeSound(const std::filesystem::path& recipe) {
  const TemporaryFolder folder;
  Words voices;
  std::string mixEffects;
  std::string where;
  std::istringstream lines(ReadSource(recipe));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    where = fmt::format("{}:{}", recipe.string(), number);
    // A later `mix` line replaces an earlier one.
    if (line.starts_with("mix")) {
      mixEffects = line.substr(3);
    } else {
      voices.push_back(folder.Path() / fmt::format("{}.sox", number));
      RunSox({"-r", "44100", "-c", "1", "-n", voices.back()}, line, where);
    }
  }
  if (voices.empty())
    throw ContentError(recipe.string(), "a recipe needs a voice, such as \"synth 0.1 sine 440\"");

  const std::filesystem::path sound = folder.Path() / "sound.wav";
  // sox mixes two or more inputs, so a single voice goes through without -m.
  if (voices.size() > 1) voices.insert(voices.begin(), "-m");
  voices.insert(voices.end(), {"-b", "16", sound});
  RunSox(voices, mixEffects, where);
  return ReadSource(sound);
}

}  // namespace brockwen::pack
