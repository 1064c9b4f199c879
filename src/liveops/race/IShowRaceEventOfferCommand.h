#pragma once

namespace game {

// Makes the race offer's packs buyable again and shows it with a fresh limited time.
class IShowRaceEventOfferCommand {
public:
    virtual ~IShowRaceEventOfferCommand() = default;
    virtual void Execute() = 0;
};

}  // namespace game
