/*
 * Declares the HUD-side manager that takes waypoints by tag, target and type and keeps a record of
 * those it tracks. It joins two roles: a pool of game objects, from which the trackers come, and
 * the interface through which other code adds, removes, shows and hides waypoints. One canvas
 * group serves the whole layer, apart from the fading each tracker does for itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/core/Event.h"
#include "world/waypoints/IWaypointManager.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

class ICinematicEvents;
class WaypointManagerProvider;

// The scene's waypoint layer on the HUD canvas: one pooled tracker per waypoint, the whole
// layer hidden while a cinematic plays.
class WaypointManager final : public GameObjectPool, public IWaypointManager {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    ~WaypointManager() override;
    static void Describe(engine::Schema<WaypointManager>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicEvents& cinematicsService,
                   WaypointManagerProvider& waypointManagerProvider);

    // Hands out the manager's own vector, not a copy, so an iterator kept across a change to the
    // list can become invalid.
    const std::vector<TrackedWaypoint>& TrackedWaypoints() const override {
        return trackedWaypoints_;
    }
    void Show() override;
    void Hide() override;
    void AddWaypoint(const std::string& tag, engine::Transform* target, WaypointType type,
                     std::shared_ptr<const engine::Sprite> spriteOverride,
                     bool isPulsatingOnDistance) override;
    void RemoveWaypoint(const std::string& tag, bool withAnimation) override;
    void RemoveWaypoints(WaypointType type, bool withAnimation) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsTracked(const std::string& tag, const engine::Transform* target) const;
    void SetLayerAlpha(float alpha);

    // Not owned, and null at first.
    ICinematicEvents* cinematicsService_ = nullptr;
    std::vector<TrackedWaypoint> trackedWaypoints_;
    // Scoped, so neither subscription outlives the manager.
    engine::ScopedSubscription introStart_;
    engine::ScopedSubscription introEnd_;
};

}  // namespace game
