#pragma once

#include <memory>
#include <string>

#include "engine/di/Declarations.h"
#include "objectives/popups/IPopupFactory.h"

namespace game {

class IAssets;
class InstantiatorProvider;

// The scene's maker of new-feature pages, conversations (through the scene's instantiator, so
// each gets its services) and the panel.
class PopupFactory final : public IPopupFactory {
public:
    using Deps = engine::Deps<InstantiatorProvider, IAssets>;
    using Contracts = engine::Contracts<IPopupFactory>;

    PopupFactory(InstantiatorProvider& instantiatorProvider, IAssets& assets)
        : instantiatorProvider_(instantiatorProvider), assets_(assets) {}

    PopupState CreateState() override { return {}; }
    engine::Task<std::shared_ptr<IPopupSequencer>> CreateSequencer(
        SpeechBubbleNewFeatureType type) override;
    engine::Task<PopupWidget*> CreatePopup(std::string templateKey,
                                           engine::Transform& parent) override;

private:
    InstantiatorProvider& instantiatorProvider_;
    IAssets& assets_;
};

}  // namespace game
