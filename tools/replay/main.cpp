/*
 * Runs a script of commands against the program and returns 1, with the reason on the error
 * stream, as soon as anything throws. The arguments choose the data folder, the treatment of
 * logged errors, and the script.
 */
#include <iostream>
#include <optional>

#include "replay/script.h"

int main(int count, char** values) try {
  using namespace brockwen;
  std::vector<std::string> arguments(values + 1, values + count);
  // Taken out first, so that it may stand anywhere and the count below sees only the rest.
  const bool tolerateErrors = std::erase(arguments, "--tolerate-errors") > 0;
  const bool hasFolder = arguments.size() == 3 && arguments[0] == "--data-dir";
  // back() is reached only with one or three arguments, never with an empty list.
  if ((arguments.size() != 1 && !hasFolder) || arguments.back().starts_with("--")) {
    throw ReplayError(
        fmt::format("usage: brockwen-replay [--data-dir DIR] [--tolerate-errors] SCRIPT   (- for "
                    "standard input)\n"
                    "--tolerate-errors prints what the program logs as an error, and goes on\n{}",
                    ScriptHelp));
  }

  const std::string& name = arguments.back();
  const auto script = name == "-" ? std::optional<std::string>("") : ReadFile(name);
  if (!script) throw ReplayError(name + ": no such file");
  // An empty data folder makes the Player use a temporary one.
  Player player({.data = hasFolder ? arguments[1] : ""});
  player.tolerateErrors = tolerateErrors;
  // Standard input is played as it comes, so that a person or a program can play along.
  if (name == "-") {
    RunScript(player, std::cin, name);
  } else {
    RunScript(player, *script, name);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
