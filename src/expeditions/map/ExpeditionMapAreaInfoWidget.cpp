/*
 * Drives the floating panel of one zone node: it gathers facts about the zone, lets SectionFor
 * choose a section, shows that section and fills its texts. Setup binds the zone and draws the
 * panel; the owner dialog's opening redraws it, while a badge event from the zones facade redoes
 * the badges alone. The boss header and the badges wait on asynchronous boss queries, so they can
 * settle after the rest of the panel. Injection has to come before Setup, because a refresh
 * without the zones facade does nothing.
 */
#include "expeditions/map/ExpeditionMapAreaInfoWidget.h"

#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossFacade.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "expeditions/map/MapWarning.h"
#include "expeditions/map/ShowObject.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IGarageDialogs.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/BossRecords.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// A null target is skipped, so a panel that lacks one label still fills the others.
void Write(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

}  // namespace

void ExpeditionMapAreaInfoWidget::Describe(engine::Schema<ExpeditionMapAreaInfoWidget>& s) {
    s.Base<ExpeditionMapFloatingWidget>();
    s.Field("unlockedWidget", &ExpeditionMapAreaInfoWidget::unlockedWidget);
    s.Field("lockedWithRequirements", &ExpeditionMapAreaInfoWidget::lockedWithRequirements);
    s.Field("lockedWithProgress", &ExpeditionMapAreaInfoWidget::lockedWithProgress);
    s.Field("lockedComingSoon", &ExpeditionMapAreaInfoWidget::lockedComingSoon);
    s.Field("regularLevelVariation", &ExpeditionMapAreaInfoWidget::regularLevelVariation);
    s.Field("bossLevelVariation", &ExpeditionMapAreaInfoWidget::bossLevelVariation);
    s.Field("variationsTitleTexts", &ExpeditionMapAreaInfoWidget::variationsTitleTexts);
    s.Field("bossNotification", &ExpeditionMapAreaInfoWidget::bossNotification);
    s.Field("notificationObject", &ExpeditionMapAreaInfoWidget::notificationObject);
    s.Field("progressBar", &ExpeditionMapAreaInfoWidget::progressBar);
    s.Field("progressText", &ExpeditionMapAreaInfoWidget::progressText);
    s.Field("enterButton", &ExpeditionMapAreaInfoWidget::enterButton);
    s.Field("lockedAreaName", &ExpeditionMapAreaInfoWidget::lockedAreaName);
    s.Field("carLevelRequiredText", &ExpeditionMapAreaInfoWidget::carLevelRequiredText);
    s.Field("goToGarageButton", &ExpeditionMapAreaInfoWidget::goToGarageButton);
    s.Field("completelyLockedAreaName", &ExpeditionMapAreaInfoWidget::completelyLockedAreaName);
    s.Field("questionMarkRectTransform", &ExpeditionMapAreaInfoWidget::questionMarkRectTransform);
    s.Field("lockedWithProgressBadge", &ExpeditionMapAreaInfoWidget::lockedWithProgressBadge);
    s.Field("lockedComingSoonTitleText", &ExpeditionMapAreaInfoWidget::lockedComingSoonTitleText);
}

void ExpeditionMapAreaInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionMapAreaInfoWidget::Construct);
}

void ExpeditionMapAreaInfoWidget::Construct(
    IZonesFacade& zonesFacade, IGarageProgressService& garageProgress,
    ILocalizationService& localization, ICompletedObjectives& objectives, IBossFacade& bossFacade,
    IPlayerCalculatorFacade& playerCalculator, IGarageDialogs& garageDialogs) {
    zonesFacade_ = &zonesFacade;
    garageProgress_ = &garageProgress;
    localization_ = &localization;
    objectives_ = &objectives;
    bossFacade_ = &bossFacade;
    playerCalculator_ = &playerCalculator;
    garageDialogs_ = &garageDialogs;
    // Taken before ShowLocked can move the mark. Each refresh adds the zone's offset to this base,
    // so offsets don't pile up: base (0, 10) with offset (0, 5) gives (0, 15) however often it
    // runs.
    if (engine::RectTransform* mark = questionMarkRectTransform.Get()) {
        defaultQuestionMarkPosition_ = mark->AnchoredPosition();
    }
    if (Button* enter = enterButton.Get()) {
        enterClick_ = engine::ScopedSubscription(enter->OnClick, [this] { OnEnterClicked(); });
    }
    if (Button* garage = goToGarageButton.Get()) {
        garageClick_ =
            engine::ScopedSubscription(garage->OnClick, [this] { HandleGoToGarageButtonClick(); });
    }
    badgeUpdated_ = engine::ScopedSubscription(zonesFacade.OnNewExpeditionBadgeUpdated(),
                                               [this] { SetNewExpeditionBadgeVisibility(); });
}

void ExpeditionMapAreaInfoWidget::OnInit() {
    // Dropped first, so that a repeated init that finds no owner dialog doesn't go on listening to
    // the former one.
    ownerOpened_.Reset();
    if (Dialog* owner = OwnerDialog()) {
        ownerOpened_ = engine::ScopedSubscription(owner->OnOpened, [this] { RefreshVisuals(); });
    }
}

void ExpeditionMapAreaInfoWidget::Setup(ExpeditionMapZoneWidget& attachedToZoneWidget) {
    // Stored before the refresh below, which returns at once when there is no zone.
    parentZone_ = &attachedToZoneWidget;
    // At scale zero the panel can't be seen; this class doesn't raise the scale itself.
    if (engine::RectTransform* rect = PanelRect()) {
        rect->SetLocalScale(engine::Vector3::zero);
    }
    RefreshVisuals();
}

// Without a config the level count stays 0 and showComingSoon stays false, so SectionFor ends at
// LockedByProgress, whatever the facade says about the zone being unlocked.
AreaInfoFacts ExpeditionMapAreaInfoWidget::FactsOf(ExpeditionMapZoneWidget& zone) {
    AreaInfoFacts facts;
    const auto config = zonesFacade_->GetZoneConfig(zone.ZoneName());
    if (config != nullptr) {
        facts.levelsCount = static_cast<int>(config->Levels.size());
        facts.showComingSoon = config->ShowComingSoonWidget;
        facts.requiredCarLevel = config->RequiredCarLevel;
    }
    facts.facadeUnlocked = zonesFacade_->IsZoneUnlocked(zone.ZoneName());
    facts.reached = zone.IsZoneReached();
    facts.truckLevelIndex = garageProgress_->GetVehicleCurrentLevelIndex();
    return facts;
}

// One of the two fill methods runs per refresh. The texts of the hidden sections keep their old
// values until their own section is chosen again.
void ExpeditionMapAreaInfoWidget::RefreshVisuals() {
    ExpeditionMapZoneWidget* zone = parentZone_.Get();
    if (zone == nullptr || zonesFacade_ == nullptr) {
        return;
    }
    section_ = SectionFor(FactsOf(*zone));
    ShowSection(section_);
    if (section_ == AreaInfoSection::Unlocked) {
        ShowUnlocked(*zone);
    } else {
        ShowLocked(*zone, section_);
    }
}

// All four objects are set on each call, so the section shown before needs no separate hiding.
void ExpeditionMapAreaInfoWidget::ShowSection(AreaInfoSection section) {
    SetShown(unlockedWidget, section == AreaInfoSection::Unlocked);
    SetShown(lockedWithRequirements, section == AreaInfoSection::LockedByTruckLevel);
    SetShown(lockedWithProgress, section == AreaInfoSection::LockedByProgress);
    SetShown(lockedComingSoon, section == AreaInfoSection::ComingSoon);
}

std::string ExpeditionMapAreaInfoWidget::ZoneTitle() {
    const auto config =
        parentZone_ ? zonesFacade_->GetZoneConfig(parentZone_->ZoneName()) : nullptr;
    return config != nullptr ? localization_->GetLocalizedString(config->DisplayName) : "";
}

void ExpeditionMapAreaInfoWidget::ShowUnlocked(ExpeditionMapZoneWidget& zone) {
    const std::string title = ZoneTitle();
    for (const engine::Ref<engine::Text>& text : variationsTitleTexts) {
        Write(text, title);
    }
    // The header and the badges are started without waiting for them; the progress below is
    // written in this same call and doesn't depend on the boss queries.
    SetupHeader().Forget();
    SetNewExpeditionBadgeVisibility();
    const auto config = zonesFacade_->GetZoneConfig(zone.ZoneName());
    const int levels = config != nullptr ? static_cast<int>(config->Levels.size()) : 0;
    int completed = 0;
    for (const ExpeditionLevelSaveData* record :
         zonesFacade_->GetZoneAllLevelsSaveData(zone.ZoneName())) {
        // Null records count as not completed. The total comes from the config and not from the
        // number of records, so 3 completed records in a zone of 8 configured levels give 0.375 on
        // the bar, even if only 3 records exist.
        completed += record != nullptr && record->isCompleted ? 1 : 0;
    }
    if (ProgressBar* bar = progressBar.Get()) {
        bar->DirectValue(levels > 0 ? static_cast<float>(completed) / static_cast<float>(levels)
                                    : 0.0F);
    }
    Write(progressText, Extensions::ToFraction(completed, levels));
}

// The header follows the boss configuration's load; the last refresh to finish wins.
engine::Task<void> ExpeditionMapAreaInfoWidget::SetupHeader() {
    // Taken before the await, because the widget may be destroyed while the query runs; it has to
    // be tested before a member is touched again.
    const engine::LifetimeWatch alive = Watch();
    ExpeditionMapZoneWidget* zone = parentZone_.Get();
    if (zone == nullptr) {
        co_return;
    }
    // Copied into the coroutine, so the steps after the await don't need the zone widget, which
    // may have gone by then.
    const ExpeditionZoneName name = zone->ZoneName();
    const bool hasBoss = co_await bossFacade_->IsZoneHasBoss(name);
    if (alive.Expired()) {
        co_return;
    }
    // Both conditions are needed: a boss zone with 7 of its 8 levels completed keeps the regular
    // header.
    const bool boss = hasBoss && zonesFacade_->IsZoneAllLevelsCompleted(name);
    SetShown(regularLevelVariation, !boss);
    SetShown(bossLevelVariation, boss);
}

// Shared by the badge event and ShowUnlocked; it returns without waiting for the badges to change.
void ExpeditionMapAreaInfoWidget::SetNewExpeditionBadgeVisibility() {
    RefreshBadges().Forget();
}

// A zone whose boss is reached shows the boss notice while the boss is new; any other zone the
// new-expedition badge. Each leaves the other indicator as it was.
engine::Task<void> ExpeditionMapAreaInfoWidget::RefreshBadges() {
    const engine::LifetimeWatch alive = Watch();
    ExpeditionMapZoneWidget* zone = parentZone_.Get();
    // The badge event is subscribed in Construct, so it can arrive before Setup has bound a zone,
    // or after the zone was dropped off screen.
    if (zone == nullptr || zonesFacade_ == nullptr) {
        co_return;
    }
    const ExpeditionZoneName name = zone->ZoneName();
    const bool hasBoss = co_await bossFacade_->IsZoneHasBoss(name);
    if (alive.Expired()) {
        co_return;
    }
    if (hasBoss && zonesFacade_->IsZoneAllLevelsCompleted(name)) {
        // This is a second suspension, so the lifetime is tested again before the notice is
        // touched. The co_return below keeps a boss zone from reaching the new-expedition check.
        const BossStatistics statistics =
            co_await bossFacade_->DataProvider().GetBossStatistics(name);
        if (!alive.Expired()) {
            SetShown(bossNotification, statistics.isNew);
        }
        co_return;
    }
    // Combat power is read here, after the await, so the check uses its value at this moment and
    // not the one from when the refresh began.
    const bool newLevel = zonesFacade_->IsNewExpeditionAvailableInZone(
        name, playerCalculator_->GetTotalCombatPower());
    SetShown(notificationObject, newLevel);
}

void ExpeditionMapAreaInfoWidget::ShowLocked(ExpeditionMapZoneWidget& zone,
                                             AreaInfoSection section) {
    const auto config = zonesFacade_->GetZoneConfig(zone.ZoneName());
    // Without a config there is no offset to apply, and the mark stays where the last refresh put
    // it.
    if (engine::RectTransform* mark = questionMarkRectTransform.Get(); mark && config) {
        mark->SetAnchoredPosition(defaultQuestionMarkPosition_ +
                                  config->DisplayInMapQuestionMarkOffset);
    }
    // Cleared for each locked section, so a badge left from an earlier refresh goes away unless
    // the progress case below turns it on again.
    SetShown(lockedWithProgressBadge, false);
    const std::string title = ZoneTitle();
    switch (section) {
        case AreaInfoSection::ComingSoon:
            Write(lockedComingSoonTitleText, title);
            break;
        case AreaInfoSection::LockedByProgress:
            SetShown(lockedWithProgressBadge,
                     zonesFacade_->IsPreviousExpeditionAvailable(zone.ZoneName()) &&
                         !ExpeditionZoneNameExtensions::IsLocked(zone.ZoneName()));
            Write(completelyLockedAreaName, title);
            break;
        case AreaInfoSection::LockedByTruckLevel:
            // The requirement is already 1-based, so it's printed as it stands: a configured 5
            // reads "LVL 5". Adding one, as TruckLevelMet does for the truck's index, would be
            // wrong here.
            if (engine::Text* text = carLevelRequiredText.Get()) {
                text->SetText("LVL " + std::to_string(config ? config->RequiredCarLevel : 0));
                text->SetColor(engine::Color(1.0F, 0.0F, 0.0F, 1.0F));
            }
            Write(lockedAreaName, title);
            break;
        // RefreshVisuals sends this section to ShowUnlocked; the empty case keeps the switch
        // complete over the enum.
        case AreaInfoSection::Unlocked:
            break;
    }
}

void ExpeditionMapAreaInfoWidget::ProcessWidgetVisibility() {
    ExpeditionMapZoneWidget* zone = parentZone_.Get();
    if (zone == nullptr) {
        return;
    }
    // The zone is let go before it's told to remove its panel, so a refresh set off by that call
    // finds no zone and returns. The local pointer still reaches the node for the call itself. The
    // base class's step is skipped in this case.
    if (!zone->IsRectOnScreen()) {
        parentZone_.Reset();
        zone->RemoveAttachedInfoWidget();
        return;
    }
    // The panel isn't fixed to the node, so its position is copied on each pass to follow the map
    // as it scrolls, before the base class does its part.
    if (engine::RectTransform* rect = PanelRect()) {
        rect->SetPosition(zone->AttachedWidgetPosition());
    }
    ExpeditionMapFloatingWidget::ProcessWidgetVisibility();
}

void ExpeditionMapAreaInfoWidget::OnEnterClicked() {
    // Hidden before the lookups, so the notice goes away even when no dialog can be opened. A
    // later RefreshBadges shows it again if the boss statistics still say it's new.
    SetShown(bossNotification, false);
    ExpeditionMapZoneWidget* zone = parentZone_.Get();
    IUIManager* uiManager = GetUIManager();
    auto* levels =
        uiManager != nullptr ? uiManager->GetDialog<ExpeditionZoneLevelsDialog>() : nullptr;
    if (zone == nullptr || levels == nullptr) {
        engine::log::Error("[ExpeditionMapAreaInfoWidget] No zone levels dialog to open");
        return;
    }
    levels->Open(zone->ZoneName(), -1, false).Forget();
}

void ExpeditionMapAreaInfoWidget::HandleGoToGarageButtonClick() {
    // Until the garage objective is completed, the press only brings up a warning, placed at the
    // button or, without one, at the panel itself.
    if (!objectives_->IsObjectiveCompleted(kGarageObjective)) {
        const engine::Vector3 at =
            goToGarageButton ? goToGarageButton->transform()->Position() : transform()->Position();
        ShowMapWarning(GetUIManager(), at, "UNLOCK_GARAGE_FIRST", kGarageWarningLifetime);
        return;
    }
    IUIManager* uiManager = GetUIManager();
    engine::Ref<ExpeditionMapDialog> map =
        uiManager != nullptr ? uiManager->GetDialog<ExpeditionMapDialog>() : nullptr;
    // The garage opens even when no map dialog was found; the callback then has nothing to reopen.
    if (map) {
        map->Close();
    }
    // The callback may outlast this panel, so it captures no this. It holds the map through a Ref
    // and asks again when it runs, since the map may have been destroyed by then.
    garageDialogs_->OpenGarageDialog([map] {
        if (ExpeditionMapDialog* reopened = map.Get()) {
            reopened->Open();
        }
    });
}

}  // namespace game
