/*
 * Declares the card for one zone level or for the zone's boss, together with the bundle of
 * services it works with. A card comes out of the UI factory without services; the dialog calls
 * Bind, places the card through rectTransform, then starts Setup with the zone, level index and
 * expedition type. After that the dialog drives it from outside: PlayOpenAnimation or
 * PlayHighlightAnimation when the column is focused, and SetInteractable when input is switched.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/expeditions/ExpeditionType.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

class Button;
class ExpeditionLevelObjectiveWidget;
class ExpeditionZoneLevelsDialog;
class IAssets;
class IConfigsService;
class IExpeditionEntryFee;
class IGameStateMachine;
class IInventory;
class ILocalizationService;
class INpcSaving;
class INpcService;
class IPaidProductsFacade;
class IPlayerCalculatorFacade;
class IUIManager;
class IUiFactory;
class IWorldObjectsSaveService;
class IZonesFacade;
struct ExpeditionLevelConfigEditor;

// One level card of the zone levels dialog (or the boss card): its state stickers, the gas
// and combat power it asks, its objective lines, and the button that enters it. The dialog
// that makes it hands it the services.
class ExpeditionZoneLevelWidget final : public engine::Component {
public:
    // The dialog fills this by position in BindCard, so the order of the fields here and of the
    // values there must change together. The reference members have to be supplied, while the last
    // two pointers may be left out and are then null.
    struct Services {
        IInventory& inventory;
        IZonesFacade& zonesFacade;
        IUiFactory& uiFactory;
        IWorldObjectsSaveService& worldObjects;
        INpcService& npcService;
        ILocalizationService& localization;
        IPaidProductsFacade& paidProducts;
        IPlayerCalculatorFacade& playerCalculator;
        IAssets& assets;
        IConfigsService& configs;
        IExpeditionEntryFee& entryFee;
        IUIManager* uiManager;
        // The debug panel's auto-complete; tools builds only.
        INpcSaving* npcSaving = nullptr;
        IGameStateMachine* gameStateMachine = nullptr;
    };

    static constexpr float kCardWidth = 900.0F;
    // The dialog adds its spacing to this height to space the column: 360 + 40 puts card centres
    // 400 apart. A prefab of another height would overlap or leave gaps.
    static constexpr float kCardHeight = 360.0F;
    static constexpr float kShortfallPunch = 0.5F;
    static constexpr float kShortfallPunchDuration = 0.3F;
    static constexpr const char* kLockedWarning = "COMPLETE_PREVIOUS_LEVEL";

    // The dialog writes the card's place in the column here and reads it back to work out the
    // scroll target. While it is empty the card is not placed and counts as lying at y 0.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> bossAvatarObject;
    engine::Ref<engine::GameObject> objectiveObject;
    engine::Ref<engine::RectTransform> levelScrollViewContent;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> requiredCombatPower;
    engine::Ref<engine::Text> requiredGasText;
    engine::Ref<Button> enterLevelButton;
    engine::Ref<Button> overlayLockedButton;
    engine::Ref<Button> dropInfoButton;
    engine::Ref<engine::GameObject> highlighterOutline;
    engine::Ref<engine::GameObject> highlighterGlow;
    engine::Ref<engine::GameObject> stickerDefault;
    engine::Ref<engine::GameObject> stickerNew;
    engine::Ref<engine::GameObject> stickerCompleted;
    engine::Ref<engine::GameObject> stickerLocked;
    engine::Ref<engine::GameObject> overlayLocked;
    float warningTextLifetime = 2.0F;

    static void Describe(engine::Schema<ExpeditionZoneLevelWidget>& s);

    void Bind(ExpeditionZoneLevelsDialog& owner, const Services& services);

    // The dialog starts this without waiting for it, so several cards can be setting up at once.
    // levelIndex counts from 0; the boss card is given 0 too, and type tells the two apart.
    engine::Task<void> Setup(ExpeditionZoneName zoneName, int levelIndex, ExpeditionType type);
    void PlayOpenAnimation(float delay);
    // The dialog passes its glowAnimationDuration as the delay.
    void PlayHighlightAnimation(float delay);
    void SetInteractable(bool interactable);

    void OnEnterLevelClicked();
    void OnLockedOverlayClicked();
    void ShowDropInfo();

    ExpeditionZoneName ZoneName() const { return zoneName_; }
    int LevelIndex() const { return levelIndex_; }
    int ExpeditionGameLevel() const { return gameLevel_; }
    ExpeditionType GetExpeditionType() const { return type_; }
    // Refers to the card's own vector, so the result must not be kept beyond the card.
    const std::vector<engine::Ref<ExpeditionLevelObjectiveWidget>>& ObjectiveLines() const {
        return lines_;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void SetupVisuals();
    engine::Task<void> AddObjectiveLines();
    void PlayNotEnoughCombatPowerAnimation();
    const ExpeditionLevelConfigEditor* LevelConfig();

    // The service pointers start null, so nothing that needs a service may run before Bind.
    IInventory* inventory_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    IUiFactory* uiFactory_ = nullptr;
    IWorldObjectsSaveService* worldObjects_ = nullptr;
    IAssets* assets_ = nullptr;
    IConfigsService* configs_ = nullptr;
    INpcService* npcService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IPaidProductsFacade* paidProducts_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    IExpeditionEntryFee* entryFee_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    INpcSaving* npcSaving_ = nullptr;
    IGameStateMachine* gameStateMachine_ = nullptr;
    ExpeditionZoneLevelsDialog* owner_ = nullptr;
    // The initial value is a real zone, so it cannot be used to tell whether a card has been set
    // up.
    ExpeditionZoneName zoneName_ = ExpeditionZoneName::VacationDistrict;
    int levelIndex_ = 0;
    int gameLevel_ = 0;
    ExpeditionType type_ = ExpeditionType::Expedition;
    std::vector<engine::Ref<ExpeditionLevelObjectiveWidget>> lines_;
    engine::Tween rectTransformTween_;
    engine::Tween combatPowerTextTween_;
    // The click subscriptions are scoped: they end with the card, so no click can reach a
    // destroyed one.
    engine::ScopedSubscription enterClick_;
    engine::ScopedSubscription lockedClick_;
    engine::ScopedSubscription dropInfoClick_;
};

}  // namespace game
