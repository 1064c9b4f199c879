/*
 * Answers a path request synchronously: it takes the path-finding system from the navigation
 * service, searches with this component's own segment length and hands the points to the callback,
 * which is called exactly once whether or not a path was found.
 */
#include "world/navigation/PathSeeker.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/navigation/NavigationPath.h"
#include "engine/navigation/NavigationSystem.h"
#include "world/INavigationService.h"

namespace game {

PathSeeker::~PathSeeker() = default;

void PathSeeker::Describe(engine::Schema<PathSeeker>& s) {
    s.Field("maxSegmentLength", &PathSeeker::maxSegmentLength);
}

void PathSeeker::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PathSeeker::Construct);
}

void PathSeeker::Construct(INavigationService& navigationService) {
    navigationService_ = &navigationService;
}

void PathSeeker::StartPath(const engine::Vector3& start, const engine::Vector3& end,
                           const std::function<void(const std::vector<engine::Vector3>&)>& onDone) {
    // A component that has not been injected is treated like a scene without a system.
    engine::NavigationSystem* system =
        navigationService_ != nullptr ? navigationService_->AstarPath() : nullptr;
    if (system == nullptr) {
        engine::log::Warning("[PathSeeker] the scene has no path-finding system");
        onDone({});
        return;
    }
    // The segment length is a setting of the shared system, so the scene's value is put back right
    // after the search. That happens before onDone, so a callback that starts another search finds
    // the scene's value in place.
    const float sceneSegments = system->maxSegmentLength;
    system->maxSegmentLength = maxSegmentLength;
    const engine::NavigationPath path = system->FindPath(start, end);
    system->maxSegmentLength = sceneSegments;
    if (!path.found) {
        engine::log::Warning("[PathSeeker] no path: " + path.error);
    }
    onDone(path.points);
}

}  // namespace game
