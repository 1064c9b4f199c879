#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace game {

class FocusResourceWidget;
class IScavengersFacade;
class ISceneService;
class ScavengeClaimWidget;
class ScavengeInProgressWidget;
class StartScavengeWidget;

// The scavengers dialog's loot tab: one face per run state. Asking the state every frame is
// what moves the faces as a run starts, ends and is claimed.
class ScavengersLootPage final : public Widget {
public:
    engine::Ref<engine::GameObject> lootNotification;
    engine::Ref<FocusResourceWidget> focusResourceWidget;
    engine::Ref<StartScavengeWidget> startScavengeWidget;
    engine::Ref<ScavengeInProgressWidget> scavengeInProgressWidget;
    engine::Ref<ScavengeClaimWidget> scavengeClaimWidget;

    static void Describe(engine::Schema<ScavengersLootPage>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, ISceneService& scenes);

    void Refresh();
    void OnDialogOpen() override { RefreshNotification(); }
    void Process() override;

private:
    void RefreshNotification();

    IScavengersFacade* scavengers_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
