/*
 * Keeps what a zone node's panel needs between refreshes: scene objects named in the schema,
 * services stored by injection, the attached zone, the section last chosen and the event
 * subscriptions. Setup ties the panel to a zone, and leaving the screen unties it.
 */
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "expeditions/map/AreaInfoState.h"
#include "expeditions/map/ExpeditionMapFloatingWidget.h"
#include "ui/controls/ProgressBar.h"

namespace game {

class Button;
class ExpeditionMapZoneWidget;
class IBossFacade;
class ICompletedObjectives;
class IGarageDialogs;
class IGarageProgressService;
class ILocalizationService;
class IPlayerCalculatorFacade;
class IZonesFacade;

// The floating panel of a zone node: open (name, progress, badge or boss header, enter),
// locked by the truck level ("LVL n" in red, to the garage), locked by progress (a question
// mark, a badge when the zone is next) or coming soon.
class ExpeditionMapAreaInfoWidget final : public ExpeditionMapFloatingWidget {
public:
    // The objective that must be completed before the garage button opens the garage.
    static constexpr const char* kGarageObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
    static constexpr float kGarageWarningLifetime = 1.0F;

    // ShowSection turns on one of these four and turns off the other three.
    engine::Ref<engine::GameObject> unlockedWidget;
    engine::Ref<engine::GameObject> lockedWithRequirements;
    engine::Ref<engine::GameObject> lockedWithProgress;
    engine::Ref<engine::GameObject> lockedComingSoon;
    // The two headers of the open section; SetupHeader swaps them once the boss query has
    // returned, so until then they stay as they were.
    engine::Ref<engine::GameObject> regularLevelVariation;
    engine::Ref<engine::GameObject> bossLevelVariation;
    // All of these get the same title, so the text is right whichever header is showing.
    std::vector<engine::Ref<engine::Text>> variationsTitleTexts;
    engine::Ref<engine::GameObject> bossNotification;
    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<Button> enterButton;
    engine::Ref<engine::Text> lockedAreaName;
    engine::Ref<engine::Text> carLevelRequiredText;
    engine::Ref<Button> goToGarageButton;
    engine::Ref<engine::Text> completelyLockedAreaName;
    engine::Ref<engine::RectTransform> questionMarkRectTransform;
    engine::Ref<engine::GameObject> lockedWithProgressBadge;
    engine::Ref<engine::Text> lockedComingSoonTitleText;

    static void Describe(engine::Schema<ExpeditionMapAreaInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZonesFacade& zonesFacade, IGarageProgressService& garageProgress,
                   ILocalizationService& localization, ICompletedObjectives& objectives,
                   IBossFacade& bossFacade, IPlayerCalculatorFacade& playerCalculator,
                   IGarageDialogs& garageDialogs);

    // Needs injection first. A later call with another zone replaces the one held.
    void Setup(ExpeditionMapZoneWidget& attachedToZoneWidget);
    void RefreshVisuals();
    void SetNewExpeditionBadgeVisibility();
    void ProcessWidgetVisibility() override;

    // Holds the result of the last refresh. Before the first one it's LockedByProgress, so that
    // value doesn't prove that a refresh has run.
    AreaInfoSection ShownSection() const { return section_; }
    // Null before Setup, and again after ProcessWidgetVisibility finds the node off screen.
    ExpeditionMapZoneWidget* ParentZone() const { return parentZone_.Get(); }

    void OnEnterClicked();
    void HandleGoToGarageButtonClick();

protected:
    void OnInit() override;

private:
    // Uses the zones facade and the garage service without testing them, so call it only after
    // injection.
    AreaInfoFacts FactsOf(ExpeditionMapZoneWidget& zone);
    void ShowSection(AreaInfoSection section);
    void ShowUnlocked(ExpeditionMapZoneWidget& zone);
    void ShowLocked(ExpeditionMapZoneWidget& zone, AreaInfoSection section);
    engine::Task<void> SetupHeader();
    engine::Task<void> RefreshBadges();
    std::string ZoneTitle();

    // Construct sets these seven together from references, which is why RefreshVisuals tests only
    // this one. They aren't owned and must outlive the panel.
    IZonesFacade* zonesFacade_ = nullptr;
    IGarageProgressService* garageProgress_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    ICompletedObjectives* objectives_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    IGarageDialogs* garageDialogs_ = nullptr;
    engine::Ref<ExpeditionMapZoneWidget> parentZone_;
    AreaInfoSection section_ = AreaInfoSection::LockedByProgress;
    engine::Vector2 defaultQuestionMarkPosition_;
    // The handlers capture this, so the subscriptions are members and go when the panel goes.
    engine::ScopedSubscription enterClick_;
    engine::ScopedSubscription garageClick_;
    engine::ScopedSubscription badgeUpdated_;
    engine::ScopedSubscription ownerOpened_;
};

}  // namespace game
