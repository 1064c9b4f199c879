/*
 * Makes the two things a new-feature display needs: the conversation, chosen by feature type, and
 * the panel, loaded from a template. Both are coroutines that log and give null when the type has
 * no conversation or the template does not load, so callers must check the result.
 */
#include "objectives/popups/PopupFactory.h"

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "economy/resources/IRewardService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/utils/EnumInfo.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/popups/EnhancerFeaturePopup.h"
#include "objectives/popups/PopupWidget.h"
#include "objectives/popups/ScientistFeaturePopup.h"

namespace game {

engine::Task<std::shared_ptr<IPopupSequencer>> PopupFactory::CreateSequencer(
    SpeechBubbleNewFeatureType type) {
    // Conversations come from the scene's instantiator, fetched on each call. A new feature type
    // needs its own case here, or it ends in the error below.
    engine::IInstantiator& instantiator = instantiatorProvider_.Instantiator();
    std::shared_ptr<IPopupSequencer> sequencer;
    switch (type) {
        case SpeechBubbleNewFeatureType::EnhancerNewFeature:
            sequencer = instantiator.Instantiate<EnhancerFeaturePopup>();
            break;
        case SpeechBubbleNewFeatureType::ScientistNewFeature:
            sequencer = instantiator.Instantiate<ScientistFeaturePopup>();
            break;
        case SpeechBubbleNewFeatureType::Unknown:
            break;
    }
    if (sequencer == nullptr) {
        engine::log::Error("PopupFactory: No sequencer found for type " + EnumText(type));
        co_return nullptr;
    }
    // Awaited before the conversation is handed out, because the caller copies its pages straight
    // away and must find them built. The local shared pointer keeps the object alive during the
    // wait.
    co_await sequencer->Create();
    co_return sequencer;
}

// The key is taken by value so that it outlives the wait and can still be named in the log.
engine::Task<PopupWidget*> PopupFactory::CreatePopup(std::string templateKey,
                                                     engine::Transform& parent) {
    std::shared_ptr<const engine::Template> prefab =
        co_await assets_.LoadAsync<const engine::Template>(templateKey, IAssets::kCommonCategory);
    if (prefab == nullptr) {
        engine::log::Error("PopupFactory: \"" + templateKey + "\" is not a template");
        co_return nullptr;
    }
    PopupWidget* popup = assets_.Instantiate<PopupWidget>(*prefab, engine::Vector3::zero, &parent);
    // Instantiation can give null too; that result is passed on without a log entry here.
    if (popup != nullptr) {
        PlaceUnder(*popup->transform(), parent);
    }
    co_return popup;
}

}  // namespace game
