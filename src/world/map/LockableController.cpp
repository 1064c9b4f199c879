/*
 * Puts the locked tint on the renderers of lockable objects or starts its fade-out, using a
 * decoration looked up once at construction. The fades share one group, so a call for one set of
 * objects also stops fades started for another.
 */
#include "world/map/LockableController.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/core/Log.h"
#include "world/map/LockTint.h"

namespace game {

const DecorationConfig& ChunkDecoration(IConfigsService& configsService) {
    const ConfigPtr<DatabaseConfig> database = configsService.Database();
    // A missing database and a database without a decoration end in the same fallback.
    if (const DecorationConfig* decoration =
            database != nullptr ? database->decorationConfig.Get() : nullptr) {
        return *decoration;
    }
    engine::log::Error("No decoration config: locked chunks use zero colours and times");
    // Static, because callers such as the controller hold on to the returned reference.
    static const DecorationConfig kNone;
    return kNone;
}

LockableController::LockableController(IConfigsService& configsService)
    : decorationConfig_(ChunkDecoration(configsService)) {}

// The running fades are killed once per call, not per renderer, or each renderer's new fade
// would end the one just started on the renderer before it.
void LockableController::LockObjects(const std::vector<ILockable*>& lockables) {
    tweenGroup_.Kill(false);
    for (ILockable* lockable : lockables) {
        for (const engine::Ref<engine::Renderer>& renderer : lockable->Renderers()) {
            if (engine::Renderer* live = renderer.Get()) {
                ApplyLockedTint(*live, decorationConfig_);
            }
        }
    }
}

void LockableController::UnlockObjects(const std::vector<ILockable*>& lockables,
                                       float animationTime) {
    tweenGroup_.Kill(false);
    for (ILockable* lockable : lockables) {
        for (const engine::Ref<engine::Renderer>& renderer : lockable->Renderers()) {
            // StartUnlockTint adds its tweens even for a dead reference, so those are filtered out
            // here.
            if (renderer) {
                StartUnlockTint(renderer, decorationConfig_, animationTime, tweenGroup_);
            }
        }
    }
}

}  // namespace game
