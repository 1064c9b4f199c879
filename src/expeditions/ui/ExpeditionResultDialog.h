/*
 * Declares the dialog that ends or interrupts a run, with its scene references, its injected
 * services and the little state it keeps between openings. A caller chooses between Open, which
 * offers stay, and OpenWithoutCancel, which does not. The protected hooks do the filling, pausing
 * and resuming around them, and the subscriptions live only while the dialog is enabled.
 */
#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "expeditions/ui/CollectedItemsList.h"
#include "expeditions/ui/ExpeditionBossFightResultWidget.h"
#include "expeditions/ui/ExpeditionObjectivesWidget.h"
#include "ui/core/Dialog.h"

namespace game {

// Used here only through pointers, references and Ref, so the full types are needed in the source
// file alone.
class Button;
class IAnalyticsService;
class IAssets;
class IEnemyFacade;
class IExpeditionProgress;
class ILocalizationService;
class IPlayerGameplayFacade;
class IResourceHandleService;
class IResourceMultiplierService;
class ISaveDataService;
class IStoreFacade;
class ITimeService;
class IWorldGambleChestRepository;
class IZonesFacade;

// The end of a run: completed or not, what was collected, and two ways on. Stay (the close
// button) goes back into the level; leave settles the level, pays the loot bonus and loads the
// hub. Opened by the finisher, the HUD's leave button and, without stay, after a death.
class ExpeditionResultDialog final : public Dialog {
public:
    // Stay waits this long, then fades in over kCloseButtonFade, and takes clicks only after both,
    // in seconds.
    static constexpr float kCloseButtonDelay = 0.9F;
    static constexpr float kCloseButtonFade = 0.5F;
    // The header: completed, then incomplete.
    static constexpr std::array<const char*, 2> kHeaderTexts = {"COMPLETED", "INCOMPLETE"};

    // Set in the scene.
    engine::Ref<ExpeditionObjectivesWidget> objectivesWidget;
    // The code checks these widget references before use, so a block that is not set is skipped.
    engine::Ref<CollectedLootWidget> collectedLootWidget;
    engine::Ref<CollectedResourcesWidget> collectedResourcesWidget;
    // Shown only in a boss fight, where objectivesWidget is hidden.
    engine::Ref<ExpeditionBossFightResultWidget> bossFightResultWidget;
    engine::Ref<engine::RectTransform> buttonsHolderRecTransform;
    // This anchor and the next are never moved; their positions are copied to the button row.
    engine::Ref<engine::RectTransform> buttonPositionExpeditionIncomplete;
    engine::Ref<engine::RectTransform> buttonPositionExpeditionComplete;
    engine::AssetRef<engine::Sprite> completedSprite;
    engine::AssetRef<engine::Sprite> inCompletedSprite;
    engine::Ref<engine::Image> headerImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> headerText;
    engine::Ref<Button> leaveButton;

    static void Describe(engine::Schema<ExpeditionResultDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    // Declaring this overload would hide the base's Construct, hence the using line above.
    void Construct(IExpeditionProgress& expeditionProgress, IZonesFacade& zonesFacade,
                   ITimeService& timeService, ILocalizationService& localizationService,
                   IResourceHandleService& resourceHandleService,
                   IResourceMultiplierService& resourceMultiplierService, IEnemyFacade& enemyFacade,
                   IAnalyticsService& analyticsService, IStoreFacade& storeFacade,
                   IWorldGambleChestRepository& gambleChests,
                   IPlayerGameplayFacade& playerGameplayFacade, ISaveDataService& saveDataService,
                   IAssets& assets);

    void Process(float deltaTime) override;
    using Dialog::Open;
    // Also called again by the dialog itself when the loot bonus is bought while it is enabled.
    void Open() override;
    // After a death: only leave is offered, and the run so far is saved at once.
    void OpenWithoutCancel();

    bool IsAnimatingHeader() const { return isAnimatingHeader_; }
    // Pass false before opening to have the header at full size; it lasts for one opening.
    void SetAnimatingHeader(bool animating) { isAnimatingHeader_ = animating; }

protected:
    void BeforeOpen() override;
    void BeforeClose() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Uses the services unchecked, so it may be called only after injection.
    void FillHeader(bool completed);
    void SetupButtons(bool withStay);
    void HandleLeaveClick();
    void SendLeaveAnalytics(bool completed);
    bool PauseDialogActive() const;
    void OpenHuds();

    // Not owned, and null until Construct sets them all. Methods that can run earlier test one of
    // them first.
    IExpeditionProgress* expeditionProgress_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    IAssets* assets_ = nullptr;
    ITimeService* timeService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IResourceHandleService* resourceHandleService_ = nullptr;
    IResourceMultiplierService* resourceMultiplierService_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    IWorldGambleChestRepository* gambleChests_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;

    bool isAnimatingHeader_ = true;
    // True from the pause in BeforeOpen until the next OnDisable.
    bool pausedGame_ = false;
    // Both handlers capture this; OnDisable resets them.
    engine::ScopedSubscription leaveSubscription_;
    engine::ScopedSubscription purchaseSubscription_;
};

}  // namespace game
