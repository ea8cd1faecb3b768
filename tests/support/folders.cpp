/*
 * Turns SOURCE_FOLDER, which the build must define, into a path.
 */
#include "support/folders.h"

namespace brockwen {

std::filesystem::path SourceFolder() { return SOURCE_FOLDER; }

}  // namespace brockwen
