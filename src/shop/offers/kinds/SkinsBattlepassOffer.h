#pragma once

#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "shop/offers/IOffer.h"

namespace game {

class IConfigsService;
class UIManagerProvider;

// Kind 41: always shown; sells the premium pass of the battle-pass page the player is looking
// at.
class SkinsBattlepassOffer final : public IOffer {
public:
    using Deps = engine::Deps<UIManagerProvider, IConfigsService>;
    SkinsBattlepassOffer(UIManagerProvider& uiManagerProvider, IConfigsService& configsService)
        : ui_(uiManagerProvider), configs_(configsService) {}

    OfferTypeId OfferType() const override;
    void ShowOffer() override;
    bool CanBeDisplayed() override { return true; }

private:
    static engine::Task<void> Show(UIManagerProvider& ui, IConfigsService& configs);

    UIManagerProvider& ui_;
    IConfigsService& configs_;
};

}  // namespace game
