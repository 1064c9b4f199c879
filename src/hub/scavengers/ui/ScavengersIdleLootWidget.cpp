/*
 * Drives the idle-loot panel from the idle-loot service, which owns the time and the claim state.
 * Open writes the fixed texts, draws the loot and then shows the panel; from then on Process keeps
 * the timer, countdown and claim button current. Loot cells are filled by a coroutine, so they can
 * appear after the panel does. A claim grants the rewards, tells the service and hides the panel.
 * Construct must have run before Open, since the service pointers come from there.
 */
#include "hub/scavengers/ui/ScavengersIdleLootWidget.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/balance/ScavengersBalance.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/resources/IRewardService.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersIdleLootService.h"
#include "ui/core/Button.h"
#include "ui/widgets/ItemWidget.h"

namespace game {

// Registers the scene parts and the two colours only; the service pointers, cells and
// subscriptions are left out because Construct sets them up at run time.
void ScavengersIdleLootWidget::Describe(engine::Schema<ScavengersIdleLootWidget>& s) {
    s.Field("progressBar", &ScavengersIdleLootWidget::progressBar);
    s.Field("progressBarImage", &ScavengersIdleLootWidget::progressBarImage);
    s.Field("completedColor", &ScavengersIdleLootWidget::completedColor);
    s.Field("runningColor", &ScavengersIdleLootWidget::runningColor);
    s.Field("progressText", &ScavengersIdleLootWidget::progressText);
    s.Field("timeLeftToClaimText", &ScavengersIdleLootWidget::timeLeftToClaimText);
    s.Field("maxExplorationTimeText", &ScavengersIdleLootWidget::maxExplorationTimeText);
    s.Field("incomePerHourText", &ScavengersIdleLootWidget::incomePerHourText);
    s.Field("claimButton", &ScavengersIdleLootWidget::claimButton);
    s.Field("closeButton", &ScavengersIdleLootWidget::closeButton);
    s.Field("backgroundCloseButton", &ScavengersIdleLootWidget::backgroundCloseButton);
    s.Field("grid", &ScavengersIdleLootWidget::grid);
}

// The base class is injected first, then the instantiator calls Construct with the services it
// resolves.
void ScavengersIdleLootWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersIdleLootWidget::Construct);
}

void ScavengersIdleLootWidget::Construct(IScavengersFacade& scavengers, IConfigsService& configs,
                                         ISceneService& scenes, IItemWidgetUiPool& cells,
                                         ILocalizationService& localization,
                                         IRewardService& rewards) {
    scavengers_ = &scavengers;
    configs_ = &configs;
    localization_ = &localization;
    rewards_ = &rewards;
    cells_.Bind(cells);
    // Dropping old handlers first keeps a repeated Construct from subscribing twice, which would
    // run ClaimRewards twice for one click.
    subscriptions_.Clear();
    // The close button and the background do the same thing, and either may be absent from the
    // layout.
    for (const engine::Ref<Button>& button : {closeButton, backgroundCloseButton}) {
        if (button) {
            subscriptions_.Add(button->OnClick, [this] { Close(); });
        }
    }
    if (claimButton) {
        subscriptions_.Add(claimButton->OnClick, [this] { ClaimRewards(); });
    }
    // The handlers capture this, so they are all dropped as soon as a scene change begins.
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

// Activation comes last, so the texts and the timer are already current when the panel appears.
void ScavengersIdleLootWidget::Open() {
    Setup();
    Refresh();
    gameObject()->SetActive(true);
}

// Only hides the panel. Cells stay as they are until the next Refresh clears or redraws them.
void ScavengersIdleLootWidget::Close() {
    gameObject()->SetActive(false);
}

// Writes the texts that do not change while the panel is open, which is why Process leaves them
// alone.
void ScavengersIdleLootWidget::Setup() {
    const int cap = scavengers_->Balance().maxIdleExplorationTimeInSeconds;
    if (maxExplorationTimeText) {
        // Integer division gives whole hours: a cap of 28800 seconds reads 8, and 5400 seconds
        // reads 1.
        maxExplorationTimeText->SetText(localization_->GetLocalizedString(
            "MAX_IDLE_EXPLORATION", {std::to_string(cap / 3600)}));
    }
    if (incomePerHourText) {
        incomePerHourText->SetText(
            std::to_string(scavengers_->Calculator().CalculateIdleCoinsLootPerHour()) + "/h");
    }
}

void ScavengersIdleLootWidget::Refresh() {
    if (scavengers_->IdleLoot().IsClaimAvailable()) {
        // The coroutine is started and not awaited, so Refresh goes on to the timer without
        // waiting for the cells.
        ShowLoot().Forget();
    } else {
        cells_.Clear();
    }
    ProcessTimer();
}

// Draws two cells, coins and then scrap. All amounts and sprites are worked out before the first
// co_await, so both cells describe the same moment even if loading takes a while.
engine::Task<void> ScavengersIdleLootWidget::ShowLoot() {
    cells_.Clear();
    const int seconds = scavengers_->IdleLoot().GetTimePassedInSeconds();
    IScavengersBalanceCalculator& calculator = scavengers_->Calculator();
    // Coins take icon and background from their resource config. Scrap takes only its background
    // from there; its icon is the default one in the decoration config.
    const auto coins = configs_->GetResourceBaseConfig("currency_coins");
    const auto scrap = configs_->GetResourceBaseConfig("material_scrap_random");
    const auto database = configs_->Database();
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    const std::string coinsText =
        Extensions::ToPrettyNumber(calculator.CalculateIdleCoinsLoot(seconds));
    const std::string scrapText =
        Extensions::ToPrettyNumber(calculator.CalculateIdleScrapLoot(seconds));
    // A missing config yields an empty sprite address instead of a null dereference, and the
    // amount is still shown.
    const SpriteAddress coinsIcon = coins != nullptr ? coins->sprite : SpriteAddress();
    const SpriteAddress coinsBack = coins != nullptr ? configs_->GetBackground(coins.get()) : "";
    const SpriteAddress scrapIcon =
        decoration != nullptr ? decoration->defaultScrapSprite : SpriteAddress();
    const SpriteAddress scrapBack = scrap != nullptr ? configs_->GetBackground(scrap.get()) : "";
    // The widget can be destroyed while a cell is being fetched; this reference is tested before
    // members are touched again.
    const engine::Ref<ScavengersIdleLootWidget> self(this);
    // Awaiting the cells one after the other fixes their order in the grid. A null cell is
    // skipped.
    if (ItemWidget* cell = co_await cells_.Add(grid)) {
        cell->Setup(ScavengersCells::SpriteOf(coinsIcon), ScavengersCells::SpriteOf(coinsBack),
                    coinsText, {});
    }
    if (!self) {
        co_return;
    }
    if (ItemWidget* cell = co_await cells_.Add(grid)) {
        cell->Setup(ScavengersCells::SpriteOf(scrapIcon), ScavengersCells::SpriteOf(scrapBack),
                    scrapText, {});
    }
}

// Shared by Refresh, for an immediate draw, and Process, for the running one. Each part is
// optional.
void ScavengersIdleLootWidget::ProcessTimer() {
    IScavengersIdleLootService& idle = scavengers_->IdleLoot();
    const bool atCap = idle.IsMaxRewardReached();
    if (progressBarImage) {
        progressBarImage->SetColor(atCap ? completedColor : runningColor);
    }
    if (progressText) {
        // At the cap the text is built from the configured cap and a MAX mark, so it stands still;
        // below it, the service formats the time passed.
        progressText->SetText(atCap ? Helper::Time().SecondsToFormattedTime(
                                          scavengers_->Balance().maxIdleExplorationTimeInSeconds,
                                          *localization_, false, false) +
                                          " (" + localization_->GetLocalizedString("MAX") + ")"
                                    : idle.GetFormattedTimePassedInSeconds());
    }
    if (progressBar) {
        progressBar->SetValue(idle.GetNormalizedProgress());
    }
}

void ScavengersIdleLootWidget::Process() {
    // Process may be called before injection has supplied the facade.
    if (scavengers_ == nullptr) {
        return;
    }
    ProcessTimer();
    IScavengersIdleLootService& idle = scavengers_->IdleLoot();
    const bool available = idle.IsClaimAvailable();
    if (timeLeftToClaimText) {
        // The countdown and a possible claim exclude each other, so the text is hidden once the
        // claim is available.
        timeLeftToClaimText->gameObject()->SetActive(!available);
        if (!available) {
            timeLeftToClaimText->SetText(
                localization_->GetLocalizedString("CLAIM_IN") + " " +
                Helper::Time().SecondsToFormattedTime(idle.GetSecondsLeftToClaim(), *localization_,
                                                      false, true));
        }
    }
    // A panel opened too early has an empty grid. When the claim becomes available while it is
    // open, the empty cell list is the sign that the loot still has to be drawn.
    if (available && cells_.Cells().empty()) {
        Refresh();
    }
    if (claimButton) {
        // ClaimRewards does not ask about availability itself; it relies on the button being
        // interactable only when a claim is due.
        claimButton->SetInteractable(available);
    }
}

void ScavengersIdleLootWidget::ClaimRewards() {
    IScavengersIdleLootService& idle = scavengers_->IdleLoot();
    // The rewards are read and granted before Claim, because they belong to the period that Claim
    // closes.
    rewards_->GrantRewards(idle.GetRewards(), REWARD_SOURCE);
    idle.Claim();
    Close();
}

void ScavengersIdleLootWidget::OnDestroy() {
    // The cells are released while the widget is still whole, before the base class tears it down.
    cells_.Clear();
    Widget::OnDestroy();
}

}  // namespace game
