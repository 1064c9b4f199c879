#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/records/NpcConfig.h"
#include "objectives/popups/IPopupSequencer.h"

namespace game {

class IAssets;
class IConfigsService;
class ILocalizationService;
class IPopupFactory;

// A two-page conversation in which an NPC introduces a feature: the first page moves on, the
// second claims the starter reward. Every page carries the NPC's portrait, when it loads.
class NpcFeaturePopup : public IPopupSequencer {
public:
    const std::vector<PopupState>& States() const override { return states_; }
    engine::Task<IPopupSequencer*> Create() override;

    virtual void OnClaimClicked() = 0;

protected:
    struct Texts {
        std::string title;
        std::string introduction;  // text keys from here on
        std::string claim;
    };

    NpcFeaturePopup(NpcTypeId npc, SpeechBubbleNewFeatureType type, IPopupFactory& popupFactory,
                    IAssets& assets, ILocalizationService& localization,
                    IConfigsService& configsService);

    // The title as shown and the keys of the two texts.
    virtual Texts PageTexts() = 0;

    ILocalizationService& Localization() const { return localization_; }

private:
    engine::Task<std::optional<PopupAvatar>> LoadPortrait();

    NpcTypeId npc_;
    SpeechBubbleNewFeatureType type_;
    IPopupFactory& popupFactory_;
    IAssets& assets_;
    ILocalizationService& localization_;
    IConfigsService& configsService_;
    std::vector<PopupState> states_;
};

}  // namespace game
