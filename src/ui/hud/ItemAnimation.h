/*
 * Declares the item animation that the container builds from four collaborators. It keeps
 * references to them, so they must outlive it, and holds no other state between calls.
 */
#pragma once

#include <vector>

#include "engine/di/Declarations.h"
#include "ui/hud/IItemAnimation.h"

namespace game {

class ICurrencyFlight;
class IConfigsService;
class IRewardDialog;
class IUIManager;
struct RewardDialogItem;
struct RewardDialogKind;

class ItemAnimation final : public IItemAnimation {
public:
    using Deps = engine::Deps<IConfigsService, IUIManager, ICurrencyFlight, RewardDialogKind>;
    using Contracts = engine::Contracts<IItemAnimation>;

    ItemAnimation(IConfigsService& configsService, IUIManager& uiManager,
                  ICurrencyFlight& currencyFlight, const RewardDialogKind& rewardDialog);

    void Animate(engine::Transform& pivot, const IItemConfig& config, int count) override;
    void Animate(const std::vector<const IItemConfig*>& configs) override;

private:
    // Logged and none when the scene has no reward dialog.
    IRewardDialog* RewardDialog() const;
    // Builds one dialog row. The single-item path passes true for ownBackground, so an item may
    // replace the configured background; the list path passes false.
    RewardDialogItem RewardOf(const IItemConfig& config, int count, bool ownBackground) const;

    IConfigsService& configsService_;
    IUIManager& uiManager_;
    ICurrencyFlight& currencyFlight_;
    const RewardDialogKind& rewardDialog_;
};

}  // namespace game
