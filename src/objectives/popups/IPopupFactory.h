#pragma once

#include <memory>
#include <string>

#include "config/records/NewFeatureConfig.h"
#include "engine/tasks/Task.h"
#include "objectives/popups/PopupState.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class IPopupSequencer;
class PopupWidget;

// Makes the pages, the conversations and the panel of new-feature popups in a gameplay scene.
class IPopupFactory {
public:
    virtual ~IPopupFactory() = default;
    virtual PopupState CreateState() = 0;
    // Null, logged, for a type without a conversation.
    virtual engine::Task<std::shared_ptr<IPopupSequencer>> CreateSequencer(
        SpeechBubbleNewFeatureType type) = 0;
    // Null, logged, when the template has no PopupWidget at its root.
    virtual engine::Task<PopupWidget*> CreatePopup(std::string templateKey,
                                                   engine::Transform& parent) = 0;
};

}  // namespace game
