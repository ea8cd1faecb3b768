/*
 * Reads YAML into a tree of Nodes that know their file and line, so that a mistake can be reported
 * where it was written. Node::Load hands the parsed YAML to a Converter, which recurses through
 * it, writes out ranges such as `dial1..3` and puts their numbers in place of $n. The accessors of
 * Node check the kind of value they are asked for, and throw a ContentError if it is wrong.
 */
#include "pack/source.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/disk.h"

namespace brockwen::pack {
namespace {

// `dial1..3`
struct Range {
  static std::optional<Range> In(const YAML::Node& scalar) {
    // yaml-cpp tags a quoted scalar with "!", so quotes keep a text with two dots as it is.
    const bool quoted = scalar.Tag() == "!";
    if (!scalar.IsScalar() || quoted) return std::nullopt;
    const std::string& text = scalar.Scalar();
    const std::size_t dots = text.rfind("..");
    if (dots == text.npos || dots == 0) return std::nullopt;
    // Steps back over the digits before the dots: in `dial1..3` the dots are at 5 and the digits
    // start at 4, which leaves the stem `dial`. In `1..3` nothing but digits precedes them, so
    // npos + 1 wraps to 0 and the stem is empty.
    const std::size_t digits = text.find_last_not_of("0123456789", dots - 1) + 1;
    Range range{text.substr(0, digits)};
    const char* end = text.data() + text.size();
    const bool numbers = std::from_chars(&text[digits], &text[dots], range.first).ec == std::errc() &&
                         std::from_chars(&text[dots] + 2, end, range.last).ptr == end;
    return numbers && range.first <= range.last ? std::optional(range) : std::nullopt;
  }

  std::string stem;
  int first = 0;
  // Stays -1 when no number follows the dots or it overflows an int; `first` is at least 0, so
  // such a text is not taken for a range.
  int last = -1;
};

class Converter final {
 public:
  explicit Converter(std::string file) : file(std::move(file)) {}

  std::string Where(const YAML::Mark& mark) const { return fmt::format("{}:{}", file, mark.line + 1); }

  // `number` stands for $n inside a ranged entry.
  Node Convert(const YAML::Node& yaml, const std::string& number) const {
    const std::string where = Where(yaml.Mark());
    if (yaml.IsScalar()) return Node::Scalar(WithNumber(yaml.Scalar(), number), where);
    if (yaml.IsSequence()) return ConvertList(yaml, number);
    if (yaml.IsMap()) return ConvertMap(yaml, number);
    return {Node::Kind::Null, where};
  }

 private:
  static std::string WithNumber(std::string text, const std::string& number) {
    for (std::size_t at = 0; !number.empty() && (at = text.find("$n", at)) != text.npos; ++at) {
      // A letter after $n means a longer word, so `$name` stays. At the end of the text, text[at +
      // 2] is the terminating null.
      if (!std::isalpha(static_cast<unsigned char>(text[at + 2]))) text.replace(at, 2, number);
    }
    return text;
  }

  Node ConvertList(const YAML::Node& yaml, const std::string& number) const {
    Node list = Node::List(Where(yaml.Mark()));
    for (const YAML::Node& item : yaml) {
      const auto range = Range::In(item);
      if (!range) list.children.push_back(Convert(item, number));
      // Runs zero times without a range. Otherwise `dial1..3` adds three scalars, and all of them
      // carry the list's line.
      for (int n = range ? range->first : 0; range && n <= range->last; ++n) {
        list.children.push_back(
            Node::Scalar(WithNumber(range->stem, number) + std::to_string(n), list.where));
      }
    }
    return list;
  }

  Node ConvertMap(const YAML::Node& yaml, const std::string& number) const {
    Node map = Node::Map(Where(yaml.Mark()));
    for (const auto& entry : yaml) {
      const auto add = [&](const std::string& key, const std::string& innerNumber) {
        Node value = Convert(entry.second, innerNumber);
        // Points at the key's line rather than the value's, and is set before the check below so
        // that its message names that line.
        value.where = Where(entry.first.Mark());
        if (map.Find(key)) value.Fail(fmt::format("\"{}\" stands twice; give each entry its own name", key));
        map.Set(key, std::move(value));
      };
      const auto range = Range::In(entry.first);
      if (!range) add(WithNumber(entry.first.Scalar(), number), number);
      for (int n = range ? range->first : 0; range && n <= range->last; ++n) {
        // `dial1..3: {at: $n}` gives three entries, in which `at` is 1, 2 and 3. Inside a nested
        // range, $n is the inner number.
        add(range->stem + std::to_string(n), std::to_string(n));
      }
    }
    return map;
  }

  std::string file;
};

}  // namespace

std::string ReadSource(const std::filesystem::path& path) {
  auto text = ReadFile(path);
  if (!text) throw ContentError(path.string(), "this file is needed, and missing");
  return *text;
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The extension is compared with its dot, as in `.yaml`.
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The order of a directory listing is unspecified; sorting makes it the same on every run.
  std::ranges::sort(files);
  return files;
}

Node Node::Load(const std::filesystem::path& path) {
  const Converter converter(path.string());
  try {
    return converter.Convert(YAML::Load(ReadSource(path)), "");
  } catch (const YAML::Exception& error) {
    throw ContentError(converter.Where(error.mark), error.msg);
  }
}

const std::string& Node::Text() const {
  if (kind != Kind::Scalar) Fail("a single value belongs here");
  return text;
}

float Node::Number() const {
  float number = 0;
  const std::string_view digits = Text();
  // The whole text has to be used up, so `12px` fails although it starts with a number.
  if (digits.empty() || std::from_chars(digits.begin(), digits.end(), number).ptr != digits.end()) {
    Fail(fmt::format("\"{}\" is no number", text));
  }
  return number;
}

std::vector<Node> Node::Items() const {
  // A null node has no children and so yields no items; a map counts as a single item.
  return kind == Kind::List || IsNull() ? children : std::vector{*this};
}

const std::vector<Node>& Node::Entries() const {
  if (kind != Kind::Map && !IsNull()) Fail("a map of names to values belongs here");
  return children;
}

// Goes through Entries, so asking a scalar or a list for a name fails instead of returning null.
const Node* Node::Find(std::string_view name) const {
  const auto found = std::ranges::find(Entries(), name, &Node::key);
  return found == children.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }

const Node& Node::At(std::string_view name) const {
  const Node* found = Find(name);
  if (!found) Fail(fmt::format("\"{}\" is missing", name));
  return *found;
}

Node& Node::Set(std::string name, Node value) {
  Node* place = Find(name);
  // Find has already refused scalars and lists, so this turns a null node into a map and leaves a
  // map as it is.
  kind = Kind::Map;
  value.key = std::move(name);
  // An existing entry keeps its position. The returned reference holds until entries are next
  // added or removed.
  return place ? *place = std::move(value) : children.emplace_back(std::move(value));
}

Node Node::Take(std::string_view name) {
  const Node* found = Find(name);
  if (!found) return {Kind::Null, where};
  // Copied before the erase, because `found` points into `children`.
  Node taken = *found;
  children.erase(children.begin() + (found - children.data()));
  return taken;
}

void Node::AllowKeys(const std::vector<std::string_view>& names, bool orCapitals) const {
  for (const Node& entry : Entries()) {
    if (std::ranges::count(names, entry.key) == 0 && !(orCapitals && entry.HasCapitalKey())) {
      entry.Fail(fmt::format("no key \"{}\" belongs here; there are {}", entry.key, Listed(names)));
    }
  }
}

}  // namespace brockwen::pack
