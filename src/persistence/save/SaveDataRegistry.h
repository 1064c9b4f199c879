#pragma once

#include <vector>

#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

// The cloud-synced record types in their fixed order: the order of every local save pass,
// every upload and the check that all of them are stored.
class SaveDataRegistry {
public:
    static const std::vector<const SaveRecordType*>& Types();
};

}  // namespace game
