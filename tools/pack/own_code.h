#pragma once

namespace brockwen::pack {

// Digests that the build makes of the packer's own code: of what draws pictures and makes sounds, and of all
// of it.
extern const char DrawingCode[];
extern const char PackingCode[];

}  // namespace brockwen::pack
