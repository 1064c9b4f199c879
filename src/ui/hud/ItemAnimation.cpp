/*
 * Routes claimed items to the currency flight or to the reward dialog. The single-item overload
 * checks the key first and returns early for the two currencies; other items become one reward
 * row. The list overload goes straight to the dialog, so a currency in a list shows as a row and
 * does not fly. Both build their rows through RewardOf and look the dialog up again on each call.
 */
#include "ui/hud/ItemAnimation.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/IItemConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/economy/IRewardDialog.h"
#include "foundation/utils/Constants.h"
#include "ui/core/Dialog.h"
#include "ui/hud/RewardDialogKind.h"

namespace game {

ItemAnimation::ItemAnimation(IConfigsService& configsService, IUIManager& uiManager,
                             ICurrencyFlight& currencyFlight, const RewardDialogKind& rewardDialog)
    : configsService_(configsService),
      uiManager_(uiManager),
      currencyFlight_(currencyFlight),
      rewardDialog_(rewardDialog) {}

IRewardDialog* ItemAnimation::RewardDialog() const {
    // Without a reward entry the pointer stays null, and a dynamic_cast of null is null, so that
    // case ends in the same error as a dialog that is no IRewardDialog.
    Dialog* dialog =
        rewardDialog_.reward ? uiManager_.FindDialog(rewardDialog_.reward->type) : nullptr;
    auto* rewards = dynamic_cast<IRewardDialog*>(dialog);
    if (rewards == nullptr) {
        engine::log::Error("[ItemAnimation] the scene has no reward dialog; rewards are not shown");
    }
    return rewards;
}

RewardDialogItem ItemAnimation::RewardOf(const IItemConfig& config, int count,
                                         bool ownBackground) const {
    // The item's own background wins only if the caller asks for it and it is not empty; otherwise
    // the configs service supplies one.
    const std::string own = ownBackground ? config.OverrideBackground() : std::string();
    return {count, config.Icon(), own.empty() ? configsService_.GetBackground(&config) : own, {}};
}

void ItemAnimation::Animate(engine::Transform& pivot, const IItemConfig& config, int count) {
    const std::string key = config.Key();
    if (key == Constants::SOFT_CURRENCY_KEY || key == Constants::HARD_CURRENCY_KEY) {
        const CurrencyType type = key == Constants::SOFT_CURRENCY_KEY ? CurrencyType::SoftCurrency
                                                                      : CurrencyType::HardCurrency;
        currencyFlight_.Show(pivot.Position(), type, count, {}, {}, {});
        return;
    }
    if (IRewardDialog* rewards = RewardDialog()) {
        rewards->ShowRewards({RewardOf(config, count, true)}, false, {});
    }
}

void ItemAnimation::Animate(const std::vector<const IItemConfig*>& configs) {
    // The two vectors grow together, so one index serves both: keys A, B, A give distinct {A, B}
    // and counts {2, 1}. Null entries are skipped.
    std::vector<const IItemConfig*> distinct;
    std::vector<int> counts;
    for (const IItemConfig* config : configs) {
        if (config == nullptr) {
            continue;
        }
        const auto same =
            std::find_if(distinct.begin(), distinct.end(),
                         [&](const IItemConfig* seen) { return seen->Key() == config->Key(); });
        if (same == distinct.end()) {
            distinct.push_back(config);
            counts.push_back(1);
        } else {
            ++counts[static_cast<std::size_t>(same - distinct.begin())];
        }
    }
    std::vector<RewardDialogItem> rows;
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        rows.push_back(RewardOf(*distinct[i], counts[i], false));
    }
    if (IRewardDialog* rewards = RewardDialog()) {
        rewards->ShowRewards(std::move(rows), false, {});
    }
}

}  // namespace game
