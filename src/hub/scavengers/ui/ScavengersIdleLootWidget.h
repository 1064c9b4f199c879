/*
 * Declares the idle-loot panel, whose public scene parts are filled from the schema and whose
 * private service pointers are filled by injection. Opening, refreshing and claiming are public
 * calls, while Process does the running updates through the same private helpers.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/scavengers/ui/ScavengersCells.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class IConfigsService;
class ILocalizationService;
class IRewardService;
class IScavengersFacade;
class ISceneService;

// The idle-loot panel: time since the last idle claim against the cap, the hourly income, the
// loot so far once it can be claimed, and the claim.
class ScavengersIdleLootWidget final : public Widget {
public:
    // Passed along with the granted rewards to name where they came from.
    static constexpr std::string_view REWARD_SOURCE = "scavengers_idle_reward";

    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Image> progressBarImage;
    // Defaults for the bar tint at the cap and below it; both are schema fields, so a layout can
    // replace them.
    engine::Color completedColor{0.4F, 0.8F, 0.2F, 1.0F};
    engine::Color runningColor{1.0F, 1.0F, 1.0F, 1.0F};
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> timeLeftToClaimText;
    engine::Ref<engine::Text> maxExplorationTimeText;
    engine::Ref<engine::Text> incomePerHourText;
    engine::Ref<Button> claimButton;
    engine::Ref<Button> closeButton;
    engine::Ref<Button> backgroundCloseButton;
    engine::Ref<engine::RectTransform> grid;

    static void Describe(engine::Schema<ScavengersIdleLootWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, IConfigsService& configs, ISceneService& scenes,
                   IItemWidgetUiPool& cells, ILocalizationService& localization,
                   IRewardService& rewards);

    void Open();
    void Close();
    void Refresh();
    void ClaimRewards();
    void Process() override;
    // Read-only view of the loot cells; filling and clearing stay inside the widget.
    const ScavengersCells& Cells() const { return cells_; }

protected:
    void OnDestroy() override;

private:
    void Setup();
    void ProcessTimer();
    engine::Task<void> ShowLoot();

    // Borrowed services, null until Construct; Process tests the facade to know whether it may
    // run.
    IScavengersFacade* scavengers_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IRewardService* rewards_ = nullptr;
    // Emptiness carries meaning here: with a claim available, it makes Process draw the loot.
    ScavengersCells cells_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
