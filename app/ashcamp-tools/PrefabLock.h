#pragma once

namespace ashcamp_tools {

// prefab-lock: logs in to the locking service and lists, locks, unlocks or asks about a
// template.
int PrefabLock(int argc, char** argv, int first);

}  // namespace ashcamp_tools
