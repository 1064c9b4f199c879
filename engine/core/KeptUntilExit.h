#pragma once

#include <memory>

namespace engine {

// For a process about to end: the object stays alive, and reachable, until the process exits,
// which gives its memory back to the system at once instead of the heap freeing it piece by
// piece. Only for plain data whose destruction has nothing to do.
void KeepUntilExit(std::shared_ptr<const void> object);

}  // namespace engine
