#pragma once

#include <cstdint>

namespace game {

// How a purchase ended.
enum class PurchaseResult : std::int32_t {
    Success = 0,
    NotEnoughSoftCurrency = 1,
    NotEnoughHardCurrency = 2,
    NotEnoughKeys = 3,
    NetworkError = 4,
    PurchaseError = 5,
};

}  // namespace game
