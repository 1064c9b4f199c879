/*
 * Declares the face that ends an upgrade: Construct connects the button, Setup names the upgrade,
 * and Claim finishes it and tells the listeners.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class IScavengersFacade;
class ISceneService;

// An upgrade row's claim face: the experience the claim grants and its button.
class ScavengersUpgradeClaimWidget final : public Widget {
public:
    engine::Ref<engine::Text> experienceAmountText;
    engine::Ref<Button> claimButton;

    // Carries neither reward nor indices, so the listener must already know the row. It follows
    // the call to the service.
    engine::Event<> OnClaim;

    static void Describe(engine::Schema<ScavengersUpgradeClaimWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& scenes, IScavengersFacade& scavengers);

    void Setup(int experienceReward, int levelIndex, int upgradeIndex);
    void Refresh();
    void Claim();

private:
    IScavengersFacade* scavengers_ = nullptr;
    int experienceReward_ = 0;
    int levelIndex_ = 0;
    int upgradeIndex_ = 0;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
