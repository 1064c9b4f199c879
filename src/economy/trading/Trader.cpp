/*
 * Runs a trading NPC's floating widget and its offline notice. Init ties the trader to its map
 * chunk and, once the scene is ready, starts the asynchronous creation of the widget, whose
 * visibility then follows the chunk's lock state. Construct has to run first, since widget
 * creation and the frame update give up without the injected services. Update acts only while
 * there is no connection, opening or closing the notice by the player's distance.
 */
#include "economy/trading/Trader.h"

#include <exception>

#include "assets/factories/IUiFactory.h"
#include "economy/EconomyUiElements.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/Scene.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "ui/world/WorldSpaceDialog.h"
#include "world/map/MapChunk.h"

namespace game {

void Trader::Describe(engine::Schema<Trader>& s) {
    s.Base<StaticNpc>();
    s.Field("expandDistance", &Trader::expandDistance);
    s.Field("tradeType", &Trader::tradeType);
}

void Trader::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Trader::Construct);
}

void Trader::Construct(IUiFactory& uiFactory, ITimeService& timeService,
                       UIManagerProvider& uiManagerProvider, IPlayerGameplayFacade& playerFacade) {
    uiFactory_ = &uiFactory;
    timeService_ = &timeService;
    uiManagerProvider_ = &uiManagerProvider;
    playerFacade_ = &playerFacade;
}

void Trader::Init(MapChunk& chunk) {
    mapChunk_ = &chunk;
    // An unlock that comes before the widget exists has no effect here; CreateWidget checks the
    // lock state itself when the widget arrives.
    chunkUnlocked_ =
        engine::ScopedSubscription(chunk.OnChunkUnlocked(), [this] { ShowWidgetWhileUnlocked(); });
    // The callback may run after the trader is destroyed, so it holds a Ref and checks it instead
    // of capturing this.
    Scene::Ready([self = engine::Ref<Trader>(this)] {
        if (Trader* trader = self.Get()) {
            trader->CreateWidget().Forget();
        }
    });
}

engine::Task<void> Trader::CreateWidget() {
    if (uiFactory_ == nullptr || timeService_ == nullptr || !timeService_->HasConnection()) {
        co_return;
    }
    // Taken before the wait, because members must not be touched after it until the Ref shows the
    // trader still exists.
    const engine::Ref<Trader> self(this);
    const std::string name = gameObject()->Name();  // the trader may be gone after the wait
    TraderFloatingExpandingWidget* widget = nullptr;
    try {
        widget = co_await uiFactory_->CreateTraderFloatingInfoWidget();
    } catch (const std::exception& error) {
        engine::log::Error("Trader \"" + name + "\" has no trade widget: " + error.what());
        co_return;
    }
    // The trader went away during the wait, so nobody would own the new widget; it is destroyed
    // here.
    if (self.Get() == nullptr) {
        widget->gameObject()->Destroy();
        co_return;
    }
    traderWidget_ = widget;
    IUIManager* uiManager = uiManagerProvider_->UIManager;
    // Without a UI manager or world-space dialog the widget keeps the parent it was created with.
    if (auto* worldSpace =
            uiManager != nullptr ? uiManager->GetDialog<WorldSpaceDialog>() : nullptr) {
        widget->transform()->SetParent(worldSpace->transform(), false);
    }
    widget->transform()->SetLocalScale(engine::Vector3::one);
    ShowWidgetWhileUnlocked();
    widget->Setup(*this, expandDistance);
}

// Called from both the unlock event and CreateWidget, so either may come first. No widget means
// nothing to do, and no chunk counts as locked.
void Trader::ShowWidgetWhileUnlocked() {
    if (TraderFloatingExpandingWidget* widget = traderWidget_.Get()) {
        widget->gameObject()->SetActive(mapChunk_ != nullptr && mapChunk_->Unlocked());
    }
}

void Trader::Update() {
    if (timeService_ == nullptr || timeService_->HasConnection() || playerFacade_ == nullptr) {
        return;
    }
    const float distance =
        engine::Vector3::Distance(playerFacade_->GetPlayerPosition(), transform()->Position());
    // The limit itself counts as near: with 4.0 a player at 4.0 gets the notice and one at 4.1 has
    // it closed.
    if (distance <= expandDistance) {
        // A held notice is not opened again on each frame.
        if (connectivityDialog_.Get() != nullptr) {
            return;
        }
        IUIManager* uiManager = uiManagerProvider_->UIManager;
        auto* notice =
            uiManager != nullptr ? uiManager->GetDialog<NoConnectionFlyingDialog>() : nullptr;
        if (notice != nullptr) {
            notice->SetFollowTarget(*this);
            notice->Open();
            connectivityDialog_ = notice;
        }
    } else if (NoConnectionFlyingDialog* held = connectivityDialog_.Get()) {
        held->Close();
        connectivityDialog_ = nullptr;
    }
}

void Trader::OnDisable() {
    // The unlock handler captures a bare this, so the subscription must not outlast the trader.
    chunkUnlocked_ = engine::ScopedSubscription();
}

}  // namespace game
