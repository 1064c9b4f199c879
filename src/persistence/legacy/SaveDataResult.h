#pragma once

#include <memory>

#include "foundation/contracts/persistence/SaveData.h"

namespace game {

// One record type's pair in the legacy transfer: the device's record and the legacy one (the
// device's own when the legacy cloud holds none).
struct SaveDataResult {
    std::shared_ptr<SaveData> localData;
    std::shared_ptr<SaveData> cloudData;
};

}  // namespace game
