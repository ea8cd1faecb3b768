/*
 * Reaches the platform's save library through the running engine at each call.
 */
#include "core/save_file_manager.h"

#include "engine/engine.h"

namespace brockwen {

SaveLibrary& SaveFileManager::Library() { return Engine::Current().platform.saves; }

}  // namespace brockwen
