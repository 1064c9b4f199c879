#pragma once

namespace game {

// What paid for something, as analytics reports it; sent by number.
enum class ResourceType {
    AD = 0,
    Free = 1,
    IAP = 2,
    Gems = 3,
    Keys = 4,
    VipFree = 5,
    Battlepass = 6,
};

}  // namespace game
