#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace game {

class DefendZone;
class SpawnEnemiesInWaves;

// Sends a zone's waves only while the player holds it: they begin at the first entry after the
// zone starts, pause while the player is out and end with the zone.
class SpawnEnemiesWhileInDefendZone : public engine::Component {
public:
    engine::Ref<DefendZone> defendZone;
    engine::Ref<SpawnEnemiesInWaves> spawner;

    static void Describe(engine::Schema<SpawnEnemiesWhileInDefendZone>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Task<void> ActivateDefendZoneOnPlayerInside(
        engine::Ref<SpawnEnemiesWhileInDefendZone> self);
    void OnDefendZoneCompleted();
    void SetPause(bool paused);

    engine::ScopedSubscription activated_;
    engine::ScopedSubscription completed_;
    engine::ScopedSubscription entered_;
    engine::ScopedSubscription exited_;
};

}  // namespace game
