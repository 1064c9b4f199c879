#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/records/ItemPack.h"
#include "config/records/NewFeatureConfig.h"
#include "config/records/NpcConfig.h"
#include "config/records/SpriteAddress.h"

namespace engine {
class Template;
}

namespace game {

// The NPC portrait template of a page and the NPC kind it shows; the panel makes one copy per
// kind.
struct PopupAvatar {
    std::shared_ptr<const engine::Template> prefab;
    NpcTypeId npcTypeId = NpcTypeId::Unknown;
};

// One page of a new-feature conversation. Empty texts are not shown; a page with neither a
// callback nor a button label closes by itself after its duration.
struct PopupState {
    std::string titleText;
    std::string descriptionText;
    std::string buttonText;
    int duration = 0;  // seconds
    SpriteAddress primaryIcon;
    std::optional<PopupAvatar> avatarWidget;
    std::function<void()> callback;
    bool rewardsIconActiveState = false;
    SpeechBubbleNewFeatureType newFeatureType = SpeechBubbleNewFeatureType::Unknown;
    // Carried with the page; the panel shows neither.
    std::vector<std::shared_ptr<const ItemPack>> items;
    bool grantRewards = false;

    PopupState& SetHeader(std::string value) {
        titleText = std::move(value);
        return *this;
    }
    PopupState& SetDescription(std::string value) {
        descriptionText = std::move(value);
        return *this;
    }
    PopupState& SetIcon(SpriteAddress value) {
        primaryIcon = std::move(value);
        return *this;
    }
    PopupState& SetAvatar(PopupAvatar value) {
        avatarWidget = std::move(value);
        return *this;
    }
    PopupState& SetButtonText(std::string value) {
        buttonText = std::move(value);
        return *this;
    }
    PopupState& AddCallback(std::function<void()> value) {
        callback = std::move(value);
        return *this;
    }
    PopupState& SetDisplayDuration(int seconds) {
        duration = seconds;
        return *this;
    }
    PopupState& SetItems(std::vector<std::shared_ptr<const ItemPack>> value, bool grant) {
        items = std::move(value);
        grantRewards = grant;
        return *this;
    }
    PopupState& SetRewardsIcon(SpeechBubbleNewFeatureType type) {
        newFeatureType = type;
        rewardsIconActiveState = true;
        return *this;
    }
};

}  // namespace game
