#pragma once

namespace game {

enum class StoreResetType : int {
    Unknown = 0,
    Daily = 1,
    Weekly = 2,
};

// One step of a store reset.
class IStoreResetAction {
public:
    virtual ~IStoreResetAction() = default;
    virtual void Reset() = 0;
};

}  // namespace game
