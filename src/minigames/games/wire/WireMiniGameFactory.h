#pragma once

#include <memory>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/minigames/WireAlignment.h"
#include "foundation/contracts/minigames/WireType.h"
#include "minigames/games/wire/WireConnector.h"

namespace game {

class InstantiatorProvider;

class IWireMiniGameFactory {
public:
    virtual ~IWireMiniGameFactory() = default;
    // `left + right` free ends, paired colours first, shuffled.
    virtual std::vector<std::unique_ptr<WireConnector>> CreateWireData(int left, int right) = 0;
};

// Deals a wire layout: min(left, right) pairs, then the surplus ends of the longer column.
class WireMiniGameFactory final : public IWireMiniGameFactory {
public:
    using Deps = engine::Deps<InstantiatorProvider>;
    using Contracts = engine::Contracts<IWireMiniGameFactory>;

    explicit WireMiniGameFactory(InstantiatorProvider& instantiatorProvider)
        : instantiatorProvider_(instantiatorProvider) {}

    std::vector<std::unique_ptr<WireConnector>> CreateWireData(int left, int right) override;
    static WireAlignment GetOppositeAlignment(WireAlignment alignment);

private:
    // The first colour no end has yet; once all are dealt, any of them.
    static WireType ChooseColour(const std::vector<std::unique_ptr<WireConnector>>& dealt);
    std::unique_ptr<WireConnector> Make(WireType type, WireAlignment alignment) const;

    InstantiatorProvider& instantiatorProvider_;
};

}  // namespace game
