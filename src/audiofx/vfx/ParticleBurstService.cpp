/*
 * Starts bursts and hands the caller a builder at once, while the instance may still be on its way
 * from the pool. The sprite overload launches TakeAndPlay, which waits for the pool and then runs
 * the player; the resource-key overload resolves a sprite and goes through the sprite one, and
 * Request builds on that. A caller with its own instance skips the wait.
 */
#include "audiofx/vfx/ParticleBurstService.h"

#include <utility>

#include "audiofx/vfx/ParticleBurst.h"
#include "config/IConfigsService.h"
#include "engine/core/Log.h"

namespace game {

ParticleBurstBuilder ParticleBurstService::Play(const engine::Vector3& from,
                                                const engine::Vector3& to,
                                                std::shared_ptr<const engine::Sprite> sprite) {
    ParticleBurstBuilder builder(from, to, std::move(sprite));
    TakeAndPlay(lifetime_.Watch(), this, builder).Forget();
    return builder;
}

ParticleBurstBuilder ParticleBurstService::Play(const engine::Vector3& from,
                                                const engine::Vector3& to,
                                                const std::string& resourceKey) {
    const auto database = configs_.Database();
    const ResourceBaseConfig* config =
        database != nullptr ? database->FindResourceConfig(resourceKey) : nullptr;
    // An unknown key and a missing database both end here, and the burst goes on with a null
    // sprite. A config whose sprite name is empty also gives null, but without the error.
    if (config == nullptr) {
        engine::log::Error("[ParticleBurstService] no resource configuration \"" + resourceKey +
                           "\"; the burst shows no sprite");
    }
    std::shared_ptr<const engine::Sprite> sprite =
        config != nullptr && !config->sprite.empty()
            ? std::make_shared<const engine::Sprite>(engine::Sprite{config->sprite, {}, 100.0f})
            : nullptr;
    return Play(from, to, std::move(sprite));
}

ParticleBurstBuilder ParticleBurstService::Play(ParticleBurst& instance,
                                                const engine::Vector3& from,
                                                const engine::Vector3& to,
                                                std::shared_ptr<const engine::Sprite> sprite) {
    ParticleBurstBuilder builder(from, to, std::move(sprite));
    builder.SetInstance(&instance);
    player_.Play(builder).Forget();
    return builder;
}

void ParticleBurstService::Request(ParticleBurstRequest request) {
    ParticleBurstBuilder builder = Play(request.from, request.to, request.resourceKey);
    builder.SetAmount(request.amount)
        .SetHoldDuration(request.holdDuration)
        .SetShapeScale(request.shapeScale)
        .SetStartSpeed(request.minStartSpeed, request.maxStartSpeed);
    // Zero or a negative speed is not passed on, so the builder keeps the speed it has.
    if (request.speed > 0.0F) {
        builder.SetSpeed(request.speed);
    }
    if (request.onImpact) {
        builder.OnImpact(std::move(request.onImpact));
    }
}

engine::Task<void> ParticleBurstService::TakeAndPlay(engine::LifetimeWatch alive,
                                                     ParticleBurstService* self,
                                                     ParticleBurstBuilder builder) {
    // Both references are taken out of self before the wait, because the service may be destroyed
    // while the pool is busy; nothing after the co_await reads self.
    IParticleBurstPool& pool = self->pool_;
    IParticleBurstPlayer& player = self->player_;
    ParticleBurst* instance = co_await pool.Take();
    // Expired once the service is gone; the burst then ends before the player is touched.
    if (alive.Expired()) {
        co_return;
    }
    builder.SetInstance(instance);
    co_await player.Play(builder);
}

}  // namespace game
