/*
 * Builds the shuffled set of wire ends for one game. CreateWireData deals whole pairs first,
 * asking ChooseColour what the list so far still lacks, then gives the surplus to the longer
 * column; Make lets the instantiator supply the services an end needs.
 */
#include "minigames/games/wire/WireMiniGameFactory.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/RandomPicks.h"

namespace game {
namespace {

const std::vector<WireType>& WireTypes() {
    static const std::vector<WireType> types = EnumValues<WireType>();
    return types;
}

}  // namespace

WireAlignment WireMiniGameFactory::GetOppositeAlignment(WireAlignment alignment) {
    return alignment == WireAlignment::Left ? WireAlignment::Right : WireAlignment::Left;
}

WireType WireMiniGameFactory::ChooseColour(
    const std::vector<std::unique_ptr<WireConnector>>& dealt) {
    // Colours are taken in the order of WireTypes, so three pairs use its first three; a random,
    // repeated colour comes only after every type is present.
    for (WireType type : WireTypes()) {
        const bool present = std::any_of(dealt.begin(), dealt.end(),
                                         [type](const auto& end) { return end->Type() == type; });
        if (!present) {
            return type;
        }
    }
    return WireTypes()[engine::Random::Range(0, static_cast<int>(WireTypes().size()))];
}

std::unique_ptr<WireConnector> WireMiniGameFactory::Make(WireType type,
                                                         WireAlignment alignment) const {
    return instantiatorProvider_.Instantiator().Instantiate<WireConnector>(type, alignment);
}

std::vector<std::unique_ptr<WireConnector>> WireMiniGameFactory::CreateWireData(int left,
                                                                                int right) {
    const int pairs = std::min(left, right);
    // `other` must be the longer column, as it takes the surplus: left 2 and right 4 give two
    // pairs and two more Right ends. With equal counts nothing is left over.
    const WireAlignment first = left < right ? WireAlignment::Left : WireAlignment::Right;
    const WireAlignment other = GetOppositeAlignment(first);
    std::vector<std::unique_ptr<WireConnector>> wires;
    wires.reserve(static_cast<std::size_t>(std::max(0, left + right)));
    for (int placed = 0; placed < pairs; ++placed) {
        const WireType colour = ChooseColour(wires);
        wires.push_back(Make(colour, first));
        wires.push_back(Make(colour, other));
    }
    for (int surplus = std::max(left, right) - pairs; surplus > 0; --surplus) {
        wires.push_back(Make(ChooseColour(wires), other));
    }
    // Only the owning pointers move; the ends keep their addresses.
    Extensions::Shuffle(wires);
    return wires;
}

}  // namespace game
