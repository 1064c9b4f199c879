#pragma once

#include <memory>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "minigames/games/wire/WireConnector.h"

namespace game {

class IWireMiniGameFactory;
class UIManagerProvider;

// Deals a wire layout, opens the wire dialog on it and reports the win: the moment every end of
// one column is linked.
class WireMiniGameService final : public IWireMiniGameService {
public:
    using Deps = engine::Deps<UIManagerProvider, IWireMiniGameFactory>;
    using Contracts = engine::Contracts<IWireMiniGameService, IMiniGameService>;

    WireMiniGameService(UIManagerProvider& uiManagerProvider, IWireMiniGameFactory& factory)
        : uiManagerProvider_(uiManagerProvider), wireMiniGameFactory_(factory) {}

    engine::Event<>& OnCompleted() override { return completed_; }
    void Start(int leftCount, int rightCount) override;
    void OnWireConnected() override;

    const std::vector<std::unique_ptr<WireConnector>>& Wires() const { return wires_; }

private:
    bool ColumnLinked(WireAlignment alignment) const;

    UIManagerProvider& uiManagerProvider_;
    IWireMiniGameFactory& wireMiniGameFactory_;
    std::vector<std::unique_ptr<WireConnector>> wires_;
    bool won_ = false;
    engine::Event<> completed_;
};

}  // namespace game
