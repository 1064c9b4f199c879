#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// One reward row as the reward dialog shows it; sprites are asset addresses.
struct RewardDialogItem {
    int count = 0;
    std::string icon;
    std::string background;
    std::string key;  // empty when the row needs no key
    friend bool operator==(const RewardDialogItem&, const RewardDialogItem&) = default;
};

// The reward dialog as screens below the economy show rewards on it.
class IRewardDialog {
public:
    virtual ~IRewardDialog() = default;
    // Opens on the rows; onCompleted (may be empty) runs when the player has taken them.
    virtual void ShowRewards(std::vector<RewardDialogItem> rewards, bool forceGrid,
                             std::function<void()> onCompleted) = 0;
};

}  // namespace game
