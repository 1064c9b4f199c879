#pragma once

namespace game {

class IConfigsService;
class IStoreSaveService;

// The one-pack daily offer's purchases left today: the shop balance's daily count less the
// purchases recorded since the last daily reset (negative when more were made).
struct DailyResourcesAllowance {
    int limit = 0;
    int remaining = 0;

    static DailyResourcesAllowance Read(IConfigsService& configs, IStoreSaveService& saves);
};

}  // namespace game
