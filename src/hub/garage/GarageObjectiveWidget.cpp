/*
 * Drives one garage objective card: which buttons it shows, its countdown, and what a click does.
 * Setup stores the car level and objective index that the other methods read, so it comes before
 * them. Starting and skipping change the objective through the objectives service and then redraw
 * with RefreshVisuals, which derives the button state from the services instead of keeping its
 * own. Inventory changes and the end of the countdown redraw the same way, while a claim schedules
 * a delayed unlock check. Claiming launches a gear flight whose end is reported through
 * OnDisappearAnimationOver.
 */
#include "hub/garage/GarageObjectiveWidget.h"

#include <utility>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/GarageConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/garage/GarageDialog.h"
#include "hub/garage/GarageObjectiveTime.h"
#include "persistence/records/GarageSaveData.h"
#include "ui/controls/TimedActionProgress.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

namespace {

constexpr float INFO_LIFETIME = 1.0f;
constexpr int MAX_GEAR_PARTICLES = 100;
constexpr const char* PROGRESS_FURTHER = "PROGRESS_FURTHER";

// The helpers below skip references that are not set, so a card laid out without some of its parts
// still works.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Show(const engine::Ref<Button>& button, bool shown) {
    if (button) {
        button->gameObject()->SetActive(shown);
    }
}

void Write(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

std::string KeyOf(const ResourcePack& pack) {
    return pack.resource.Get() != nullptr ? pack.resource.Get()->key : std::string();
}

// Treats the source type as a set of bits, so a resource with several sources matches each of
// them. A pack without a resource matches none.
bool Has(const ResourcePack& pack, SourceType flag) {
    return pack.resource.Get() != nullptr &&
           (static_cast<int>(pack.resource.Get()->sourceType) & static_cast<int>(flag)) != 0;
}

// Fills {0}, {1} and {2} with the level, the objective and the key, the first occurrence of each
// only. Level 2, objective 3 and key "bolt" turn "gr_{0}_{1}_{2}" into "gr_2_3_bolt". The key goes
// in last, so braces inside it are not expanded.
std::string Formatted(const std::string& text, int l, int o, const std::string& key = {}) {
    std::string filled = text;
    const std::string values[] = {std::to_string(l), std::to_string(o), key};
    for (int i = 0; i < 3; ++i) {
        const std::string token = "{" + std::to_string(i) + "}";
        if (const auto at = filled.find(token); at != std::string::npos) {
            filled.replace(at, token.size(), values[i]);
        }
    }
    return filled;
}

}  // namespace

void GarageObjectiveWidget::Describe(engine::Schema<GarageObjectiveWidget>& s) {
    s.Field("upgradeButton", &GarageObjectiveWidget::upgradeButton);
    s.Field("claimButton", &GarageObjectiveWidget::claimButton);
    s.Field("skipPopupButton", &GarageObjectiveWidget::skipPopupButton);
    s.Field("getMissingResourcePopupButton", &GarageObjectiveWidget::getMissingResourcePopupButton);
    s.Field("tradeButton", &GarageObjectiveWidget::tradeButton);
    s.Field("goToExpeditionButton", &GarageObjectiveWidget::goToExpeditionButton);
    s.Field("expeditionAvailableObject", &GarageObjectiveWidget::expeditionAvailableObject);
    s.Field("expeditionNotAvailableObject", &GarageObjectiveWidget::expeditionNotAvailableObject);
    s.Field("objectiveInfo", &GarageObjectiveWidget::objectiveInfo);
    s.Field("requirementsObject", &GarageObjectiveWidget::requirementsObject);
    s.Field("inProgressObject", &GarageObjectiveWidget::inProgressObject);
    s.Field("animationComponent", &GarageObjectiveWidget::animationComponent);
    s.Field("gearSprite", &GarageObjectiveWidget::gearSprite);
    s.Field("claimButtonGearsRectTransform", &GarageObjectiveWidget::claimButtonGearsRectTransform);
    s.Field("outlineImage", &GarageObjectiveWidget::outlineImage);
    s.Field("glowImage", &GarageObjectiveWidget::glowImage);
    s.Field("upgradeTimeText", &GarageObjectiveWidget::upgradeTimeText);
    s.Field("timedActionProgress", &GarageObjectiveWidget::timedActionProgress);
    s.Field("objectiveInfoGearsRewardText", &GarageObjectiveWidget::objectiveInfoGearsRewardText);
    s.Field("claimButtonGearsRewardText", &GarageObjectiveWidget::claimButtonGearsRewardText);
    s.Field("resourceRequirements", &GarageObjectiveWidget::resourceRequirements);
}

// The base class is injected first, then the card's own services. Until ConstructCard has run the
// service pointers are unset, which OnEnable checks for.
void GarageObjectiveWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GarageObjectiveWidget::ConstructCard);
}

void GarageObjectiveWidget::ConstructCard(IGarageObjectivesService& objectives,
                                          IConfigsService& configs, IInventory& inventory,
                                          IZonesFacade& zones, IPaidSkipDialogs& paidDialogs,
                                          IPremiumFacade& premium, IAnalyticsService& analytics,
                                          ISpriteFlight& spriteFlight,
                                          ILocalizationService& localization) {
    objectives_ = &objectives;
    configs_ = &configs;
    inventory_ = &inventory;
    zones_ = &zones;
    paidDialogs_ = &paidDialogs;
    premium_ = &premium;
    analytics_ = &analytics;
    spriteFlight_ = &spriteFlight;
    localization_ = &localization;
}

void GarageObjectiveWidget::OnEnable() {
    // Dropping earlier subscriptions first keeps a repeated enable from handling one click twice.
    subscriptions_.Clear();
    // An enable that comes before injection has no services to listen to, so the card stays
    // unsubscribed until it is enabled again.
    if (objectives_ == nullptr) {
        return;
    }
    // Binds a button to a member function without arguments. The member pointer is captured by
    // value because the handler outlives this call; the trade button is bound separately since its
    // action needs arguments.
    const auto click = [this](const engine::Ref<Button>& button,
                              void (GarageObjectiveWidget::*act)()) {
        if (button) {
            subscriptions_.Add(button->OnClick, [this, act] { (this->*act)(); });
        }
    };
    click(upgradeButton, &GarageObjectiveWidget::StartObjective);
    click(claimButton, &GarageObjectiveWidget::Claim);
    click(skipPopupButton, &GarageObjectiveWidget::Skip);
    click(getMissingResourcePopupButton, &GarageObjectiveWidget::GetMissingResource);
    click(goToExpeditionButton, &GarageObjectiveWidget::GoToExpedition);
    if (tradeButton) {
        subscriptions_.Add(tradeButton->OnClick,
                           [this] { ShowInfo(tradeButton.Get(), GET_FROM_TRADER); });
    }
    if (timedActionProgress) {
        // The time is up: the card offers its claim.
        subscriptions_.Add(timedActionProgress->OnProgressCompleted, [this] { RefreshVisuals(); });
    }
    // Any change in the inventory can alter whether the objective is affordable and which resource
    // is missing, so the buttons are worked out again.
    subscriptions_.Add(inventory_->OnAnyResourceChanged(), [this] { RefreshVisuals(); });
    subscriptions_.Add(objectives_->OnObjectiveClaimed(), [this] {
        IUIManager* ui = GetUIManager();
        const GarageDialog* garage = ui != nullptr ? ui->GetDialog<GarageDialog>() : nullptr;
        // Only the latest claim keeps a pending delay; an earlier one still waiting is dropped.
        activateDelay_.Kill();
        activateDelay_ = engine::TweenManager::Current()
                             .DelayedCall(
                                 garage != nullptr ? garage->objectiveActivateDelay
                                                   : GarageDialog::ACTIVATE_DELAY,
                                 [this] { RefreshLockedStatus(Unlocked(), true); }, true)
                             .SetLink(Watch());
    });
}

void GarageObjectiveWidget::OnDisable() {
    subscriptions_.Clear();
    // A delay left running would animate the lock of a card that is already disabled.
    activateDelay_.Kill();
}

// The first objective is open from the start, and each later one needs its predecessor claimed:
// index 2 opens once index 1 is claimed. Merely completing the predecessor is not enough, and a
// negative index stays locked.
bool GarageObjectiveWidget::Unlocked() const {
    return objectiveIndex_ == 0 ||
           (objectiveIndex_ > 0 &&
            objectives_->IsObjectiveClaimed(carLevelIndex_, objectiveIndex_ - 1));
}

// Points the card at an objective and redraws it; the same card can be set up repeatedly. The
// indices are stored before any refresh because the refresh methods take no arguments and read
// them from the fields.
void GarageObjectiveWidget::Setup(int carLevelIndex, int objectiveIndex, float appearDelay) {
    // Each setup gets a new number, which lets a gear flight started under an earlier setup
    // recognise that its card has moved on.
    ++setups_;
    carLevelIndex_ = carLevelIndex;
    objectiveIndex_ = objectiveIndex;
    appearDelay_ = appearDelay;
    RefreshLockedStatus(Unlocked(), false);
    RefreshVisuals();
    const CarLevelObjectivesConfig* config =
        objectives_->GetLevelObjectiveConfig(carLevelIndex, objectiveIndex);
    const std::string reward = config != nullptr ? std::to_string(config->reward) : "0";
    Write(objectiveInfoGearsRewardText, reward);
    Write(claimButtonGearsRewardText, reward);
    SetupTimer();
    if (animationComponent) {
        animationComponent->PlayOpenAnimation(appearDelay);
    }
}

// Locking affects only whether the start, get-resource, trade and expedition buttons react; their
// visibility is decided in RefreshVisuals. The claim and skip buttons are left alone here.
void GarageObjectiveWidget::RefreshLockedStatus(bool unlocked, bool playOpen) {
    // The list holds pointers to the references, so there are two levels to check: the pointer
    // itself is valid, but the reference behind it may be unset.
    for (const auto* button :
         {&upgradeButton, &getMissingResourcePopupButton, &tradeButton, &goToExpeditionButton}) {
        if (*button) {
            (*button)->SetInteractable(unlocked, false);
        }
    }
    if (animationComponent) {
        animationComponent->AnimateLockedVisuals(unlocked, playOpen);
    }
    WriteUpgradeTime();
}

// Shows the configured full duration, not the time left. Without a configuration the previous text
// stays.
void GarageObjectiveWidget::WriteUpgradeTime() {
    if (const auto* config =
            objectives_->GetLevelObjectiveConfig(carLevelIndex_, objectiveIndex_)) {
        Write(upgradeTimeText, Helper::Time().SecondsToFormattedTime(
                                   config->objectiveDurationInSeconds, *localization_));
    }
}

void GarageObjectiveWidget::RefreshContent() {
    // A claimed objective is grouped with a running one, so its requirements stay hidden after the
    // claim.
    const bool running = objectives_->IsObjectiveInProgress(carLevelIndex_, objectiveIndex_) ||
                         objectives_->IsObjectiveClaimed(carLevelIndex_, objectiveIndex_);
    Show(inProgressObject, running);
    Show(requirementsObject, !running);
    const auto* config = objectives_->GetLevelObjectiveConfig(carLevelIndex_, objectiveIndex_);
    // Walks the rows of the card rather than the requirements: with four rows and two required
    // resources, the first two rows are filled and the other two hidden. Requirements beyond the
    // last row are not displayed.
    for (std::size_t i = 0; i < resourceRequirements.size(); ++i) {
        // Also false without a configuration, which is what protects the access to config in the
        // setup call below.
        const bool shown = config != nullptr && i < config->requiredResources.size();
        if (!resourceRequirements[i]) {
            continue;
        }
        resourceRequirements[i]->gameObject()->SetActive(shown);
        if (shown) {
            resourceRequirements[i]->Setup(config->requiredResources[i]);
        }
    }
}

// Answers whether an expedition stands in the way of getting the resource. Nothing missing, an
// empty key or a source other than Unique all count as available; otherwise the zone of the item's
// expedition must have been reached.
bool GarageObjectiveWidget::ExpeditionWithItemIsAvailable(const ResourcePack* missing) {
    if (missing == nullptr || KeyOf(*missing).empty() ||
        missing->resource.Get()->sourceType != SourceType::Unique) {
        return true;
    }
    const auto expedition = zones_->GetExpeditionWithItem(KeyOf(*missing));
    if (!expedition) {
        engine::log::Error("There is no expedition with item " + KeyOf(*missing));
        return false;
    }
    return zones_->IsZoneReached(expedition->zoneName);
}

// Recomputes the visibility of all buttons from the objective's state. An affordable objective
// that is neither running nor completed offers the start; a running one offers the skip; a
// completed, unclaimed one offers the claim. When a resource is missing, its source picks between
// the trader, the expedition and the paid dialog.
void GarageObjectiveWidget::RefreshVisuals() {
    RefreshContent();
    const int l = carLevelIndex_;
    const int o = objectiveIndex_;
    const bool completed = objectives_->IsObjectiveCompleted(l, o);
    const bool running = objectives_->IsObjectiveInProgress(l, o);
    const bool claimed = objectives_->IsObjectiveClaimed(l, o);
    const bool affordable = objectives_->CanAffordToStartObjective(l, o);
    const ResourcePack* missing = objectives_->GetPossibleRewardResources(l, o);
    const bool tradeable = missing != nullptr && Has(*missing, SourceType::Tradeable);
    const bool inExpedition =
        missing != nullptr && zones_->GetExpeditionWithItem(KeyOf(*missing)).has_value();
    // Any of these states rules out the buttons that help to find a missing resource.
    const bool busy = completed || running || affordable;
    Show(upgradeButton, affordable && !running && !completed);
    if (affordable && !running && !completed) {
        WriteUpgradeTime();
    }
    // Serves as the fallback when neither the trader nor an expedition supplies the resource. It
    // also appears when no missing resource is reported, and a click then answers with
    // REWARD_NOT_AVAILABLE.
    Show(getMissingResourcePopupButton, !completed && !affordable && !running &&
                                            (missing == nullptr || (!tradeable && !inExpedition)));
    Show(skipPopupButton, running && !completed);
    if (skipPopupButton) {
        skipPopupButton->SetInteractable(running && !completed, true);
    }
    Show(tradeButton, missing != nullptr && tradeable && !busy);
    // The trader takes precedence: a resource that is tradeable and also found in an expedition
    // shows the trade button alone.
    Show(goToExpeditionButton, missing != nullptr && inExpedition && !tradeable && !busy);
    const bool expeditionAvailable = ExpeditionWithItemIsAvailable(missing);
    Show(expeditionAvailableObject, expeditionAvailable);
    Show(expeditionNotAvailableObject, !expeditionAvailable);
    Show(claimButton, completed && !claimed);
    // The objective's info and the claim button replace each other, so one of the two is on
    // display at any time.
    Show(objectiveInfo, !(completed && !claimed));
}

void GarageObjectiveWidget::ShowInfo(const Button* at, const std::string& key) {
    IUIManager* ui = GetUIManager();
    auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    if (info != nullptr) {
        // The message appears at the button that was pressed, or at the card itself if that button
        // is not set.
        info->ShowLocalized(at != nullptr ? at->transform()->Position() : transform()->Position(),
                            key, INFO_LIFETIME);
    }
}

// Flashes the outline and glow and gives the card a small scale punch, all after the same delay.
// Each flash rises for 0.2 seconds and fades for 0.5, so with a delay of 1 second it ends at 1.7.
void GarageObjectiveWidget::PlayHighlightAnimation(float delay) {
    const auto flash = [delay](const engine::Ref<engine::Image>& image, float peak) {
        if (!image) {
            return;
        }
        image->gameObject()->SetActive(true);
        // Starting from zero alpha keeps the activated image invisible while the delay runs.
        image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        engine::Sequence sequence = engine::TweenManager::Current().CreateSequence();
        sequence.AppendInterval(delay)
            .Append(engine::DoFade(*image, peak, 0.2f).SetEase(engine::Ease::InSine))
            .Append(engine::DoFade(*image, 0.0f, 0.5f).SetEase(engine::Ease::OutSine))
            .SetUpdate(true)
            .SetLink(image->Watch());
    };
    flash(outlineImage, 1.0f);
    flash(glowImage, 0.7f);
    engine::DoPunchScale(*transform(), engine::Vector3(0.06f, 0.06f, 0.06f), 0.4f, 0, 0.0f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true);
}

void GarageObjectiveWidget::StartObjective() {
    // Affordability is asked again at the click, because the button only reflects the last redraw.
    if (!objectives_->CanAffordToStartObjective(carLevelIndex_, objectiveIndex_)) {
        ShowInfo(upgradeButton.Get(), RESOURCE_MISSING);
        return;
    }
    objectives_->StartObjective(carLevelIndex_, objectiveIndex_);
    // Both calls read the state that StartObjective has just changed, so they must follow it; the
    // timer in particular is set only for an objective in progress.
    RefreshVisuals();
    SetupTimer();
}

// Shared end of both skip routes: the new start is stored first, then the buttons and countdown
// are rebuilt from it.
void GarageObjectiveWidget::ApplyStartTime(const std::string& startTime) {
    objectives_->SetStartTime(startTime, carLevelIndex_, objectiveIndex_);
    RefreshVisuals();
    SetupTimer();
}

void GarageObjectiveWidget::SetupTimer() {
    if (!timedActionProgress ||
        !objectives_->IsObjectiveInProgress(carLevelIndex_, objectiveIndex_)) {
        return;
    }
    const CarLevelObjectiveData& entry =
        objectives_->GetLevelObjectiveData(carLevelIndex_, objectiveIndex_);
    // The countdown receives the start and the full duration, not a remaining time, so an
    // objective already under way resumes at the right point after the card is set up again.
    timedActionProgress->Setup(
        Helper::Time().GetParsedDateTime(entry.startTime.value_or(std::string())),
        entry.durationInSeconds);
}

void GarageObjectiveWidget::Skip() {
    const CarLevelObjectiveData& entry =
        objectives_->GetLevelObjectiveData(carLevelIndex_, objectiveIndex_);
    // With VIP active the skip opens no dialog: the start is written one full duration earlier
    // than the parsed time, so 600 seconds of duration move it back by ten minutes.
    if (premium_->IsVipActive()) {
        // Written in the form every reader parses first, not the month/day/year form.
        ApplyStartTime(Helper::Time().ToFormattedDateTime(
            Helper::Time().GetParsedDateTime({}).AddSeconds(-entry.durationInSeconds)));
        return;
    }
    const auto& ads = configs_->RemoteGameConfig().advertismentBalance;
    PaidSkipProgressRequest request;
    request.startTime = entry.startTime.value_or(std::string());
    request.duration = entry.durationInSeconds;
    request.onStartTimeUpdated =
        [self = engine::Ref<GarageObjectiveWidget>(this)](const std::string& startTime) {
            if (self) {
                self->ApplyStartTime(startTime);
            }
        };
    request.skipWithWatchAdAnalyticsKey = SKIP_WITH_AD_KEY;
    request.skipWithGemsAnalyticKey = SKIP_WITH_GEMS_KEY;
    request.source = "skip_progress: garage_start_objective";
    // The ad id contains the indices, so each objective has its own: level 0, objective 2 gives
    // "gr_0_2_time".
    request.adData = {Formatted("gr_{0}_{1}_time", carLevelIndex_, objectiveIndex_),
                      ads.garageTimeRewardAdLimit, ads.garageTimeRewardResetIntervals};
    paidDialogs_->OpenPaidSkipProgress(std::move(request));
}

void GarageObjectiveWidget::GetMissingResource() {
    const ResourcePack* missing =
        objectives_->GetPossibleRewardResources(carLevelIndex_, objectiveIndex_);
    if (missing == nullptr) {
        ShowInfo(getMissingResourcePopupButton.Get(), REWARD_NOT_AVAILABLE);
        return;
    }
    // RefreshVisuals hides this button for tradeable resources; the test covers a missing resource
    // that has changed since the last redraw.
    if (Has(*missing, SourceType::Tradeable)) {
        ShowInfo(getMissingResourcePopupButton.Get(), GET_FROM_TRADER);
        return;
    }
    const auto& ads = configs_->RemoteGameConfig().advertismentBalance;
    PaidGetResourceRequest request;
    request.missingResourceKey = KeyOf(*missing);
    request.totalAmountNeeded = missing->amount;
    request.watchAdAnalyticsKey = "AD_REWARDED_GARAGE_GET_MISSING_RESOURCE";
    request.getForGemsAnalyticKey = "get_garage_missing_resource_hard_outcome";
    request.source = "garage_start_objective:get_more_resource";
    request.adData = {Formatted("gr_{0}_{1}_{2}", carLevelIndex_, objectiveIndex_, KeyOf(*missing)),
                      ads.garageGetRewardAdLimit, ads.garageGetRewardResetIntervals};
    paidDialogs_->OpenPaidGetResource(std::move(request));
}

// Leads the player to the level that holds the missing item, or explains why it cannot. The
// message is GET_FROM_EXPEDITION when nothing is missing or no expedition is found for an
// available item, and PROGRESS_FURTHER when the zone has not been reached.
void GarageObjectiveWidget::GoToExpedition() {
    const ResourcePack* missing =
        objectives_->GetPossibleRewardResources(carLevelIndex_, objectiveIndex_);
    std::string key = GET_FROM_EXPEDITION;
    if (missing != nullptr) {
        key = PROGRESS_FURTHER;
        if (ExpeditionWithItemIsAvailable(missing)) {
            if (const auto expedition = zones_->GetExpeditionWithItem(KeyOf(*missing))) {
                IUIManager* ui = GetUIManager();
                auto* map = ui != nullptr ? ui->GetDialog<ExpeditionMapDialog>() : nullptr;
                auto* levels =
                    ui != nullptr ? ui->GetDialog<ExpeditionZoneLevelsDialog>() : nullptr;
                // Both dialogs are required before either is opened, so the map is not left open
                // without its level list.
                if (map == nullptr || levels == nullptr) {
                    engine::log::Error(
                        "[GarageObjectiveWidget] The scene has no expedition map to show " +
                        KeyOf(*missing) + " on");
                    return;
                }
                map->Open();
                levels->Open(expedition->zoneName, expedition->levelIndex, true).Forget();
                return;
            }
            key = GET_FROM_EXPEDITION;
        }
    }
    ShowInfo(goToExpeditionButton.Get(), key);
}

void GarageObjectiveWidget::FlyGears(int reward) {
    IUIManager* ui = GetUIManager();
    const GarageDialog* garage = ui != nullptr ? ui->GetDialog<GarageDialog>() : nullptr;
    SpriteFlightData::Shape shape;
    shape.sprite = gearSprite;
    shape.flightType = FlightType::FromUI;
    shape.spawnPosition = claimButtonGearsRectTransform ? claimButtonGearsRectTransform->Position()
                                                        : transform()->Position();
    // Without a garage dialog or its gear icon the gears end where they started, and the flight
    // still has a valid target.
    shape.targetPosition = garage != nullptr && garage->gearsIconRectTransform
                               ? garage->gearsIconRectTransform->Position()
                               : shape.spawnPosition;
    if (ISounds* sounds = GetSounds()) {
        shape.spawnSound = sounds->Events().uiSpawnGearSprite;
        shape.countSound = sounds->Events().uiCountGearSprite;
    }
    // The end is reported only if the card still serves the same setup. If the flight began under
    // setup 4 and Setup has since made it 5, the event is not raised, so the newly shown objective
    // is not treated as gone.
    shape.onEnd = [self = engine::Ref<GarageObjectiveWidget>(this), setup = setups_] {
        if (self && self->setups_ == setup) {
            self->OnDisappearAnimationOver.Raise(*self);
        }
    };
    spriteFlight_->Show(
        SpriteFlightData::WithSolidAmount(std::move(shape), reward, MAX_GEAR_PARTICLES));
}

void GarageObjectiveWidget::Claim() {
    // TryClaimObjective comes last because it performs the claim; the checks before it keep a
    // second click from reaching it, and a refusal leaves the card unchanged.
    if (!objectives_->IsObjectiveCompleted(carLevelIndex_, objectiveIndex_) ||
        objectives_->IsObjectiveClaimed(carLevelIndex_, objectiveIndex_) ||
        !objectives_->TryClaimObjective(carLevelIndex_, objectiveIndex_)) {
        return;
    }
    const CarLevelObjectivesConfig* config =
        objectives_->GetLevelObjectiveConfig(carLevelIndex_, objectiveIndex_);
    const int reward = config != nullptr ? config->reward : 0;
    FlyGears(reward);
    if (animationComponent) {
        animationComponent->PlayHideAnimation();
    }
    std::vector<std::pair<std::string, int>> price;
    // The configuration is tested in the loop condition, so without one the price list stays empty
    // and the event is still sent.
    for (std::size_t i = 0; config != nullptr && i < config->requiredResources.size(); ++i) {
        price.emplace_back(KeyOf(config->requiredResources[i]),
                           config->requiredResources[i].amount);
    }
    // The level is sent counting from one. Subtracting the reward gives the gears held before this
    // claim: 120 collected with a reward of 30 reports 90, which is why this runs after the claim.
    analytics_->SendTruckUpgraded(carLevelIndex_ + 1, reward,
                                  objectives_->GetCollectedGears(carLevelIndex_) - reward, price);
}

}  // namespace game
