#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;
class IConfigsService;
class IGarageProgressService;
class ILocalizationService;
class IZonesFacade;

// Shown after a truck level-up: the expedition zone the new level opens and what to finish
// before it; its button goes to that zone on the expedition map.
class TruckUpgradeDialog final : public Dialog {
public:
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<Button> letsGoButton;

    TruckUpgradeDialog() { dialogType = DialogType::Popup; }

    static void Describe(engine::Schema<TruckUpgradeDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTruck(IGarageProgressService& progress, IConfigsService& configs,
                        ILocalizationService& localization, IZonesFacade& zones);
    void Setup() { RefreshTexts(); }
    // Opens the expedition map on the zone the new level opens (on the airport hub while that
    // is locked), then closes.
    void LetsGo();

protected:
    void BeforeOpen() override;
    void OnEnable() override;
    void OnDisable() override { buttonListener_.Clear(); }

private:
    void RefreshTexts();
    void ShowInfo(bool shown);

    IGarageProgressService* progress_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IZonesFacade* zones_ = nullptr;
    engine::SubscriptionBag buttonListener_;
};

}  // namespace game
