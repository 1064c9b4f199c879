#pragma once

#include <deque>
#include <memory>

#include "assets/AssetReference.h"
#include "config/records/NewFeatureConfig.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "objectives/popups/PopupState.h"

namespace game {

class IAssets;
class IPopupFactory;
class IPopupSequencer;
class PopupWidget;

// Shows the pages of one conversation one after another on a panel it makes under itself on
// first use. The conversation and the panel are kept for the scene's life: a later run with the
// pages gone queues them again from the kept conversation.
class PopupDisplay : public engine::Component, public engine::IInjectable {
public:
    SpeechBubbleNewFeatureType newFeatureType = SpeechBubbleNewFeatureType::Unknown;  // scene
    AssetReference popupTemplate;

    static void Describe(engine::Schema<PopupDisplay>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPopupFactory& popupFactory, IAssets& assets);

    // Shows the next page; with no page queued, queues the conversation's pages first.
    engine::Task<void> Display();

    engine::Event<>& OnOpen() { return onOpen_; }
    engine::Event<>& OnNext() { return onNext_; }
    engine::Event<>& OnClose() { return onClose_; }

    PopupWidget* Popup() const { return popupWidget_.Get(); }
    std::size_t QueuedPages() const { return popupStates_.size(); }

private:
    void Proceed();

    std::deque<PopupState> popupStates_;
    engine::Ref<PopupWidget> popupWidget_;
    std::shared_ptr<IPopupSequencer> popupSequencer_;
    IPopupFactory* popupFactory_ = nullptr;
    IAssets* assets_ = nullptr;
    engine::Event<> onOpen_;
    engine::Event<> onNext_;
    engine::Event<> onClose_;
};

}  // namespace game
