#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "player/core/IPlayerRigStrategy.h"
#include "player/core/IPlayerRigStrategyFactory.h"

namespace game {

// Holds the strategy that dresses the avatar and relays its decisions to the avatars in the
// scenes, which build the parts.
class IPlayerRigService {
public:
    virtual ~IPlayerRigService() = default;

    // One part to put on the avatar.
    virtual engine::Event<RigPartTemplate>& OnRigPartChangeRequested() = 0;
    // Rebuild the whole avatar.
    virtual engine::Event<>& OnRigRefreshRequested() = 0;
    // Loads the part by its reference, then asks for it; a failed load is logged, no event.
    virtual void SetRigPart(const std::string& rigPartReference) = 0;
    // Waits, a frame at a time, until a strategy is set, then hands out its parts.
    virtual engine::Task<std::vector<RigPartTemplate>> GetRigParts() = 0;
    // Replaces the strategy with a new T; the previous one is dropped.
    template <typename T>
    T& SetStrategy() {
        std::unique_ptr<T> created = StrategyFactory().template Create<T>();
        T& strategy = *created;
        Adopt(std::move(created));
        return strategy;
    }
    virtual void SetRigPart(RigPartTemplate part) = 0;
    // The current strategy; null (logged) before one is chosen.
    virtual IPlayerRigStrategy* GetStrategy() = 0;
    virtual void RefreshRig() = 0;

protected:
    virtual IPlayerRigStrategyFactory& StrategyFactory() = 0;
    virtual void Adopt(std::shared_ptr<IPlayerRigStrategy> strategy) = 0;
};

}  // namespace game
