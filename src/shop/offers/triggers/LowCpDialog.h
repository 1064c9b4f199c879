#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class ISaveDataService;
class ISceneService;

// Says the player's combat power falls short of what they tried to enter and leads to the
// shop: its weekly offers while the weekly scrap pack can still be bought this week, else its
// first page.
class LowCpDialog final : public Dialog {
public:
    engine::Ref<Button> extraCloseButton;  // set in the template
    engine::Ref<engine::Text> yourCpText;
    engine::Ref<engine::Text> requiredCpText;
    engine::Ref<Button> seeOffersButton;

    static void Describe(engine::Schema<LowCpDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructLowCp(ISaveDataService& saveDataService, IConfigsService& configsService,
                        ISceneService& sceneService);

    // The caller opens the dialog after.
    void Setup(int currentCp, int requiredCp);

private:
    void SeeOffers();
    void ReleaseButtons();

    ISaveDataService* saves_ = nullptr;
    IConfigsService* configs_ = nullptr;
    engine::ScopedSubscription seeOffers_;
    engine::ScopedSubscription extraClose_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
