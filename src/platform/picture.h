#pragma once

#include <memory>
#include <optional>
#include <string>

namespace brockwen {

class Package;

// A handle to a picture of a package, or to none. It holds no pixels: they are decoded when it is drawn.
class Picture final {
 public:
  Picture() = default;

  explicit operator bool() const { return source != nullptr; }
  auto operator<=>(const Picture&) const = default;

  // Empty for no picture.
  const std::string& Name() const;
  // As its package stores it; nothing when it cannot be read.
  std::optional<std::string> Read() const;
  // Another picture of the same package.
  Picture Sibling(const std::string& name) const;
  // How many handles to this picture there are, this one included.
  long Handles() const { return source.use_count(); }

 private:
  friend class Package;

  struct Source {
    std::shared_ptr<Package> package;
    std::string name;
  };

  std::shared_ptr<const Source> source;
};

}  // namespace brockwen
