/*
 * Declares the dialog that lists a zone's levels as a scrolling column of cards. The public
 * references are wired up through Describe, the services arrive through InjectFrom and Construct,
 * and Open then does the work for a given zone. The dialog can be opened again for another zone:
 * the cards are rebuilt, and cards_, highestUnlockedLevelIndex_ and focus_ describe the latest
 * opening. Since Open runs across several frames, these values are complete only when its task has
 * finished without being overtaken.
 */
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "expeditions/map/levels/LevelsFocus.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/utils/DebugToolsBuild.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Dialog.h"

namespace game {

class ExpeditionZoneLevelWidget;
class IAssets;
class IBossFacade;
class IConfigsService;
class IExpeditionEntryFee;
class IGameStateMachine;
class IInventory;
class ILocalizationService;
class INpcSaving;
class INpcService;
class IPaidProductsFacade;
class IPlayerCalculatorFacade;
class IUiFactory;
class IWorldObjectsSaveService;
class IZonesFacade;

// The levels of one zone as a column of cards, a boss card last once every level is done
// and the zone has a boss; it opens scrolled to the card to play.
class ExpeditionZoneLevelsDialog final : public Dialog {
public:
    // The gap between neighbouring cards; half of it also lies above the first one, because each
    // card is centred in its slot.
    static constexpr float kCardSpacing = 40.0F;

    std::vector<engine::Ref<engine::Text>> zoneTitleText;
    engine::Ref<engine::Text> levelsProgressText;
    engine::Ref<ProgressBar> levelsProgressBar;
    engine::Ref<engine::Text> currentCombatPowerText;
    engine::Ref<engine::Text> currentGasText;
    // Alpha 0 from the start of Open until Focus, so the player doesn't see cards being added.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> levelsContent;
    engine::Ref<engine::ScrollRect> mainScrollRect;
    // Serves twice in a smooth opening: as the delay handed to the focused card's highlight, and
    // as the time for which dragging stays blocked.
    float glowAnimationDuration = 0.8F;

    static void Describe(engine::Schema<ExpeditionZoneLevelsDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    // Overloads the base class's Construct, which the using declaration above keeps visible beside
    // it.
    void Construct(IUiFactory& uiFactory, IInventory& inventory, IZonesFacade& zonesFacade,
                   IConfigsService& configs, ILocalizationService& localization,
                   IBossFacade& bossFacade, IPlayerCalculatorFacade& playerCalculator,
                   IWorldObjectsSaveService& worldObjects, INpcService& npcService,
                   IPaidProductsFacade& paidProducts, IAssets& assets,
                   IExpeditionEntryFee& entryFee);
#if ASHCAMP_DEBUG_TOOLS
    // The debug panel's auto-complete of a card saves its NPC and reboots.
    void ConstructDebugShortcut(std::vector<INpcSaving*> npcSaving,
                                IGameStateMachine& gameStateMachine);
#endif

    // focusLevelIndexOverride -1 asks for no level.
    engine::Task<void> Open(ExpeditionZoneName zoneName, int focusLevelIndexOverride,
                            bool forcedSmoothScroll);
    void SetWidgetsInteractive(bool interactable);

    // In column order, so a level's index is its position here and the boss card, if there is one,
    // comes last. A Ref may be empty and needs checking before use.
    const std::vector<engine::Ref<ExpeditionZoneLevelWidget>>& Cards() const {
        return cards_;
    }
    // An index into Cards(), not a count: 0 means the first level is the furthest one open. It
    // equals the number of levels when the boss card is present.
    int HighestUnlockedLevelIndex() const {
        return highestUnlockedLevelIndex_;
    }
    // The choice made by the latest opening that finished its cards; until then it holds the
    // previous one.
    const LevelsFocus& LastFocus() const {
        return focus_;
    }
    ExpeditionZoneName CurrentZone() const {
        return currentExpeditionName_;
    }

private:
    engine::Task<void> SetupLevelWidgets(ExpeditionZoneName zoneName, int levelsCount);
    void RefreshGasText();
    void PlaceInColumn(ExpeditionZoneLevelWidget& card, int index);
    void BindCard(ExpeditionZoneLevelWidget& card);
    void Focus(const LevelsFocus& focus);
    float ContentYFor(int index) const;

    IUiFactory* uiFactory_ = nullptr;
    IInventory* inventory_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    IExpeditionEntryFee* entryFee_ = nullptr;
    IWorldObjectsSaveService* worldObjects_ = nullptr;
    IAssets* assets_ = nullptr;
    // Goes up by one in each SetupLevelWidgets. A running opening compares it with its own number
    // to learn that a newer one has taken over, so nothing else may change it.
    int openings_ = 0;
    INpcService* npcService_ = nullptr;
    // Stays null without the debug tools; the field exists in each build so that BindCard can pass
    // it on unconditionally.
    INpcSaving* npcSaving_ = nullptr;
    IGameStateMachine* gameStateMachine_ = nullptr;
    IPaidProductsFacade* paidProducts_ = nullptr;
    std::vector<engine::Ref<ExpeditionZoneLevelWidget>> cards_;
    int highestUnlockedLevelIndex_ = 0;
    ExpeditionZoneName currentExpeditionName_ = ExpeditionZoneName::VacationDistrict;
    LevelsFocus focus_;
    // Its handler captures this. Being declared last it is destroyed first, so the subscription
    // ends before the other members go.
    engine::ScopedSubscription inventoryChanged_;
};

}  // namespace game
