#pragma once

#include <string>
#include <vector>

#include "platform/picture.h"

namespace brockwen {

// A picture's entry in a package: a WebP or PNG file, or the line "over X Y NAME" and then a file to lay at
// that place on another picture of the package. With no file after the line, it is that other picture.
struct StoredPicture {
  static StoredPicture FromBytes(std::string bytes);
  std::string ToBytes() const;

  std::string under;  // Empty for a picture that is whole by itself.
  int x = 0;
  int y = 0;
  std::string file{};
};

// The picture and those that it lies on, the lowest first; none when one of them cannot be read.
std::vector<StoredPicture> ReadLayers(Picture picture);

}  // namespace brockwen
