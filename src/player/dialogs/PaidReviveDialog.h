#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;
class CollectedResourceInfoWidget;
class FlexibleText;
class IConfigsService;
class IInventory;
class IPlayerGameplayFacade;
class IStoreFacade;

// The offer after a death away from the hubs: pay gems to come back, or decline and let the
// mode's revive strategy end the run. Declining shows only after a pause, so a tap meant for
// the game does not throw the run away.
class PaidReviveDialog final : public Dialog {
public:
    static constexpr float NO_THANKS_DELAY = 1.5F;
    static constexpr float kFadeInTime = 0.3F;
    static constexpr float kNoThanksFadeTime = 0.5F;
    static constexpr const char* kSpendSource = "revive_player";
    // The gems screen belongs to the shop, above this layer: it is found by its class name.
    static constexpr const char* kCompactGemsDialog = "game::CompactGemsDialog";
    static constexpr const char* kNoGemsShopError =
        "[PaidReviveDialog] The scene has no CompactGemsDialog; the revive stays offered";
    static constexpr const char* kNoFadeError =
        "[PaidReviveDialog] No FadeDialog: the player is revived without the fade";

    // Set in the scene.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<Button> noThanksButton;
    engine::Ref<engine::CanvasGroup> noThanksButtonCanvasGroup;
    engine::Ref<CollectedResourceInfoWidget> hardCurrencyWidget;
    engine::Ref<FlexibleText> gemReviveFlexText;
    engine::Ref<Button> reviveButton;

    static void Describe(engine::Schema<PaidReviveDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    void Construct(IConfigsService& configsService, IInventory& inventory,
                   IPlayerGameplayFacade& playerGameplayFacade, IStoreFacade& storeFacade);

    using Dialog::Open;
    void Open(Callback onOpen, Callback onClose) override;

    void NoThanksClicked();
    void ReviveButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int ReviveCost() const;
    void RefreshView();
    void RefreshPrice();
    void ShowNoThanksLater();
    void RevivePlayer();

    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    engine::ScopedSubscription noThanksClick_;
    engine::ScopedSubscription reviveClick_;
    engine::ScopedSubscription purchased_;
};

}  // namespace game
