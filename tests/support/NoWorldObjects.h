/*
 * Answers world queries with null, false or an empty list, whatever key, map or level is passed.
 * It keeps no state, so a derived double can override a single query without setting up the
 * others.
 */
#pragma once

#include <string>
#include <vector>

#include "world/services/IWorldObjectsService.h"

namespace test_support {

// A world that holds nothing: every query answers none. Tests override what they place.
class NoWorldObjects : public game::IWorldObjectsService {
public:
    game::ResourceBehaviour* TryGetResourceTarget(const std::string&) override { return nullptr; }
    game::IPlacedLootResource* TryGetLootDropTarget(const std::string&) override { return nullptr; }
    game::IProduceSource* TryGetClosestProduce(const std::string&) override { return nullptr; }
    // The transform reference is not written to, here or in TryGetClosestConverter, so it keeps
    // the caller's earlier value and only the returned flag tells that nothing was found.
    bool TryGetClosestTrader(const std::string&, engine::Transform*&) override { return false; }
    bool TryGetClosestConverter(const std::string&, engine::Transform*&) override { return false; }
    engine::Transform* FindClosestResourceSource(const std::string&) override { return nullptr; }
    std::vector<const game::DestructibleData*> GetLocationDestructiblesForLevel(game::MapType,
                                                                                int) override {
        // An empty list rather than null entries, so loops over the result simply do not run.
        return {};
    }
    std::vector<const game::DestructibleData*> GetLocationDestructibles(game::MapType,
                                                                        int) override {
        return {};
    }
    std::vector<const game::DestructibleData*> GetAllDestructibles(int) override { return {}; }
};

}  // namespace test_support
