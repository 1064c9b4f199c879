#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The liveops rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class LiveOpsProjectInstaller {
public:
    static void BindChallenges(engine::DiContainer& container);
    static void BindBattlepass(engine::DiContainer& container);
    static void BindPerks(engine::DiContainer& container);
    static void BindSkinsBattlepass(engine::DiContainer& container);
    static void BindPremium(engine::DiContainer& container);
    static void BindFeatureUnlocks(engine::DiContainer& container);
    static void BindRaceEvent(engine::DiContainer& container);
    static void BindBoosts(engine::DiContainer& container);
};

}  // namespace game
