#pragma once

#include <string>

namespace game::gamekit {

// One object to write: its key, its value (a JSON document) and its collection.
struct StorageEntry {
    std::string Key;
    std::string Data;
    std::string Collection;
};

}  // namespace game::gamekit
