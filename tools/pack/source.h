#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brockwen::pack {

// A mistake in the content. Its text says where, what, and what would be right.
struct ContentError final : std::runtime_error {
  ContentError(std::string_view where, std::string_view problem)
      : std::runtime_error(fmt::format("{}: {}", where, problem)) {}
};

template <class Names>
std::string Listed(const Names& names) {
  return fmt::format("[{}]", fmt::join(names, ", "));
}

std::string ReadSource(const std::filesystem::path& path);
// Sorted; none when there is no such folder.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension);

// A YAML value that remembers its file and line through every template and merge.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  // With its ranges written out.
  static Node Load(const std::filesystem::path& path);
  static Node Scalar(std::string text, std::string where) {
    return {Kind::Scalar, std::move(where), "", text};
  }
  static Node Map(std::string where) { return {Kind::Map, std::move(where)}; }
  static Node List(std::string where) { return {Kind::List, std::move(where)}; }

  [[noreturn]] void Fail(std::string_view problem) const { throw ContentError(where, problem); }

  const std::string& Text() const;
  float Number() const;
  // Of a list; a single value counts as a list of one.
  std::vector<Node> Items() const;
  // Of a map; null counts as an empty one.
  const std::vector<Node>& Entries() const;

  const Node* Find(std::string_view name) const;
  Node* Find(std::string_view name);
  const Node& At(std::string_view name) const;
  Node& Set(std::string name, Node value);
  // Removes the entry; a null node when there was none.
  Node Take(std::string_view name);
  // Fails on any other key, unless it begins with a capital and `orCapitals` is set.
  void AllowKeys(const std::vector<std::string_view>& names, bool orCapitals = false) const;

  bool IsNull() const { return kind == Kind::Null; }
  bool HasCapitalKey() const { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

  Kind kind = Kind::Null;
  std::string where{};
  std::string key{};  // Its own, in the map that holds it.
  std::string text{};
  std::vector<Node> children{};
};

}  // namespace brockwen::pack
