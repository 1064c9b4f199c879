#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
}

namespace game {

class Button;
class ILocalizationService;
class IZombieNestsCoreFacade;

// Offered to a player who outgrows the rest of the area: take its mutagen at once, or start the
// level anyway, free.
class ZombieNestsCpBalanceRewardDialog final : public Dialog {
public:
    ZombieNestsCpBalanceRewardDialog() { dialogType = DialogType::Popup; }

    engine::Ref<Button> secondaryCloseButton;  // set in the scene
    engine::Ref<Button> startLevelButton;
    engine::Ref<Button> autoCompleteAreaButton;
    engine::Ref<engine::Text> autoCompleteAreaText;
    engine::Ref<engine::Text> autoCompleteAreaButtonText;
    engine::Ref<engine::Text> mutagenRewardText;

    static void Describe(engine::Schema<ZombieNestsCpBalanceRewardDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZombieNestsCoreFacade& nestsCore, ILocalizationService& localization);

    // Fills the texts; the opener calls it once the dialog is open.
    void Setup();
    void HandleStartLevel();
    // Grants the remaining levels' mutagen as shown; the open map's layout then dissolves and
    // records them and the area; without one they are recorded at once.
    void HandleAutoComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IZombieNestsCoreFacade* core_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    engine::ScopedSubscription closeClicked_;
    engine::ScopedSubscription startClicked_;
    engine::ScopedSubscription autoCompleteClicked_;
};

}  // namespace game
