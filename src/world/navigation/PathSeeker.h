#pragma once

#include <functional>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class INavigationService;

// The player's way of asking the scene's path-finding grid for a walkable path; its segment
// length is the path smoothing's, so the points come evenly spaced.
class PathSeeker final : public engine::Component, public engine::IInjectable {
public:
    float maxSegmentLength = 1.0F;

    ~PathSeeker() override;
    static void Describe(engine::Schema<PathSeeker>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigationService);

    // The callback gets the points before this returns; a failed search, or a scene without
    // path-finding system, gives none (logged).
    void StartPath(const engine::Vector3& start, const engine::Vector3& end,
                   const std::function<void(const std::vector<engine::Vector3>&)>& onDone);

private:
    INavigationService* navigationService_ = nullptr;
};

}  // namespace game
