/*
 * Opens and closes a converter's floating widget as the player enters and leaves the trigger, as
 * the converter changes state, and when a running converter's building is enabled or its scene
 * becomes ready. These paths meet in Open, which reuses the held widget or takes one from the pool
 * asynchronously. Open ends by checking the player's position, so a widget shown while the player
 * is away is asked to close at once and stays only if it refuses.
 */
#include "economy/ui/OpenConverterWidgetOnTrigger.h"

#include <string>

#include "assets/pools/IUiPool.h"
#include "config/records/ConverterConfig.h"
#include "economy/converters/ConverterState.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/ui/ConverterFloatingWidget.h"
#include "economy/ui/ShowConverterFloatingWidget.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void OpenConverterWidgetOnTrigger::Describe(engine::Schema<OpenConverterWidgetOnTrigger>& s) {
    s.Field("config", &OpenConverterWidgetOnTrigger::config);
}

void OpenConverterWidgetOnTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &OpenConverterWidgetOnTrigger::Construct);
}

void OpenConverterWidgetOnTrigger::Construct(ISceneService& sceneService,
                                             IConverterFacade& converterFacade,
                                             IUIManager& uiManager, IUiPool& uiPool,
                                             ITimeService& timeService) {
    uiManager_ = &uiManager;
    uiPool_ = &uiPool;
    timeService_ = &timeService;
    // Null when no config is assigned; Open then returns without showing anything.
    converter_ = config.Get() != nullptr ? converterFacade.GetConverter(*config.Get()) : nullptr;
    PlayerProximityTrigger* trigger = GetComponentInChildren<PlayerProximityTrigger>(true);
    if (trigger == nullptr) {
        engine::log::Error("OpenConverterWidgetOnTrigger: PlayerProximityTrigger not found on " +
                           gameObject()->Name());
        return;
    }
    trigger_ = trigger;
    // Dropping the old subscriptions keeps a repeated injection from handling each event twice.
    subscriptions_.clear();
    subscriptions_.emplace_back(trigger->OnEnterTrigger(), [this] { Open().Forget(); });
    subscriptions_.emplace_back(trigger->OnExitTrigger(), [this] { Close(); });
    subscriptions_.emplace_back(sceneService.OnSceneChangeStarted(),
                                [this] { subscriptions_.clear(); });
    // Only a ResourceConverter is watched for state changes; other converters rely on the trigger,
    // enabling and scene readiness.
    if (auto* resource = dynamic_cast<ResourceConverter*>(converter_)) {
        subscriptions_.emplace_back(resource->OnStateChanged(),
                                    [this](ConverterState) { Open().Forget(); });
    }
    if (converter_ != nullptr && converter_->InProgress()) {
        // The pool and the server time are there once the scene is ready.
        Scene::Ready([self = engine::Ref<OpenConverterWidgetOnTrigger>(this)] {
            // The component may be destroyed before the scene is ready, so the callback holds a
            // Ref and checks it instead of capturing this.
            if (OpenConverterWidgetOnTrigger* live = self.Get()) {
                live->Open().Forget();
            }
        });
    }
}

void OpenConverterWidgetOnTrigger::OnEnable() {
    // At load the scene's readiness opens it (see Construct); later, being switched on does.
    if (converter_ != nullptr && Scene::IsReady() && converter_->InProgress()) {
        Open().Forget();
    }
}

engine::Task<void> OpenConverterWidgetOnTrigger::Open() {
    const ConverterConfig* converterConfig = config.Get();
    if (converter_ == nullptr || converterConfig == nullptr || !IsActiveAndEnabled() ||
        !converter_->IsUnlocked()) {
        co_return;
    }
    if (ConverterFloatingWidget* held = widget_.Get()) {
        held->Setup(*converterConfig, *transform());
    } else if (!opening_) {
        const engine::Ref<OpenConverterWidgetOnTrigger> self(this);
        // The await below can suspend while widget_ is still empty. The flag keeps a second Open
        // in that time from taking another widget.
        opening_ = true;
        ConverterFloatingWidget* taken = co_await ShowConverterFloatingWidget(
            *uiManager_, *uiPool_, *timeService_, *converterConfig, *transform());
        // If the component was destroyed during the wait, its members must not be touched; the
        // widget goes back to the pool through the local pointer.
        if (self.Get() == nullptr) {
            if (taken != nullptr) {
                taken->ReturnToPool();
            }
            co_return;
        }
        opening_ = false;
        widget_ = taken;
    }
    const PlayerProximityTrigger* trigger = trigger_.Get();
    // The player may have left during the wait, when Close found no widget to act on. This check
    // catches that case: enter, leave, widget arrives, Close runs again.
    if (trigger == nullptr || !trigger->PlayerInActivatedTrigger()) {
        Close();
    }
}

void OpenConverterWidgetOnTrigger::Close() {
    // A refused close keeps the reference, so the next Open sets up the same widget again and a
    // later Close can retry.
    if (ConverterFloatingWidget* held = widget_.Get(); held != nullptr && held->TryClose()) {
        widget_ = nullptr;
    }
}

}  // namespace game
