#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace engine {
class DiContainer;
class World;
}  // namespace engine

namespace game {
class TraderAnimations;
}  // namespace game

namespace ashcamp {

// What a player watching the trader would note, one line each on the standard output:
//   trade: <identifier> started           trade: <identifier> claimed
//   trader: deal played
class TradeTrace {
public:
    // Follows the project's trades once they exist, and the scene's trader as it comes.
    void AfterFrame(engine::DiContainer* project, const engine::World& world);

private:
    void FollowProject(engine::DiContainer& project);

    // Frames between looks for a trader while none is followed: scenes without one stay cheap.
    static constexpr int kFramesBetweenLooks = 60;

    engine::DiContainer* project_ = nullptr;
    engine::SubscriptionBag trades_;
    engine::Ref<game::TraderAnimations> trader_;
    int framesToLook_ = 0;
    bool dealing_ = false;
};

}  // namespace ashcamp
