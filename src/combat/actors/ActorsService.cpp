/*
 * Keeps the list of actor views and runs both kinds of tick over it. Tick and FixedTick differ
 * only in the view method they hand to Pass, which does the walking. Register ignores a view
 * already listed, and the scene change handler ends its own subscription after emptying the list.
 */
#include "combat/actors/ActorsService.h"

#include <algorithm>
#include <cstddef>

#include "combat/actors/ActorView.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

ActorsService::ActorsService(ISceneService& sceneService)
    : sceneChangeStarted_(sceneService.OnSceneChangeStarted(), [this] {
          actors_.clear();
          sceneChangeStarted_.Reset();
      }) {}

void ActorsService::Register(ActorView& actorView) {
    const engine::Ref<ActorView> ref(&actorView);
    if (std::find(actors_.begin(), actors_.end(), ref) == actors_.end()) {
        actors_.push_back(ref);
    }
}

void ActorsService::Unregister(ActorView& actorView) {
    const auto found =
        std::find(actors_.begin(), actors_.end(), engine::Ref<ActorView>(&actorView));
    if (found != actors_.end()) {
        actors_.erase(found);
    }
}

// Walks by index over the views listed when the pass began; views registered meanwhile are
// first reached by the next pass.
template <typename Step>
void ActorsService::Pass(Step step) {
    const float frameDelta = engine::Time::DeltaTime();
    std::size_t bound = actors_.size();
    // An erased view lowers the bound and leaves the index alone: with three views and the second
    // destroyed, the bound drops to 2 and index 1 now holds the third. The test against size()
    // covers a step that shortens the list itself, for instance through Unregister.
    for (std::size_t index = 0; index < bound && index < actors_.size();) {
        ActorView* view = actors_[index].Get();
        if (view == nullptr) {
            actors_.erase(actors_.begin() + static_cast<std::ptrdiff_t>(index));
            --bound;
            continue;
        }
        if (view->gameObject()->ActiveInHierarchy()) {
            float deltaTime = frameDelta;  // a view may change its own copy
            step(*view, deltaTime);
        }
        ++index;
    }
}

void ActorsService::Tick() {
    Pass([](ActorView& view, float& deltaTime) { view.Process(deltaTime); });
}

void ActorsService::FixedTick() {
    Pass([](ActorView& view, float& deltaTime) { view.FixedProcess(deltaTime); });
}

}  // namespace game
