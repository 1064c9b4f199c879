#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/minigames/WireAlignment.h"
#include "foundation/contracts/minigames/WireType.h"

namespace engine {
class Transform;
}

namespace game {

class ILocalizationService;
class IMiniGamesFacade;
class UIManagerProvider;
class WireWidget;

// One wire end: a colour in a column, linked at most once, to an end of its colour in the other
// column.
class WireConnector {
public:
    static constexpr float FloatingTextLifetime = 1.5F;

    // The colour and the column come as extra arguments.
    using Deps = engine::Deps<WireType, WireAlignment, ILocalizationService, IMiniGamesFacade,
                              UIManagerProvider>;

    WireConnector(WireType type, WireAlignment alignment, ILocalizationService& localization,
                  IMiniGamesFacade& miniGames, UIManagerProvider& uiManagerProvider);

    WireType Type() const { return type_; }
    WireAlignment Alignment() const { return alignment_; }
    bool IsConnected() const { return connectedWire_ != nullptr; }
    WireConnector* ConnectedWire() const { return connectedWire_; }
    WireWidget* Widget() const { return widget_.Get(); }
    void SetWidget(WireWidget* widget);

    // Links both ends when neither is linked, they sit in opposite columns and share a colour;
    // only then tells the game.
    bool TryConnect(WireConnector& other);
    void HandleMouseDown();
    // `other` is the end under the pointer at the release, if any.
    void HandleMouseUp(WireConnector* other);
    void StartFloatingText(const std::string& localizationKey, const engine::Transform& at);

private:
    WireType type_;
    WireAlignment alignment_;
    WireConnector* connectedWire_ = nullptr;
    engine::Ref<WireWidget> widget_;
    ILocalizationService& localization_;
    IMiniGamesFacade& miniGames_;
    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
