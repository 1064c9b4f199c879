#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/AnimationArgs.h"
#include "ui/core/Dialog.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class GameObjectPool;
class ISceneService;
class LightCutout;

// The darkness: a full-view background with the light cutouts of its pool punched into it. It
// opens whenever darkness comes on and closes when it goes, until the light is fixed: then it
// fades away and no longer closes with the darkness for the rest of its life.
class LightDialog final : public Dialog {
public:
    // Set in the template.
    engine::Ref<engine::Image> background;
    AnimationArgs flickerArgs;

    static void Describe(engine::Schema<LightDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILightService& lightService, ISceneService& sceneService);
    void OnInit() override;

    // A free cutout of the pool, else a new copy; none without a pool.
    LightCutout* Take();
    // Ends the darkness with the background's fade, then closes.
    void FixLight();
    void HandleLightState(bool value);
    bool IsLightFixing() const { return isLightFixing_; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UnSubscribe();

    GameObjectPool* pool_ = nullptr;
    engine::Color cachedColor_;
    bool isLightFixing_ = false;
    ILightService* lightService_ = nullptr;
    engine::ScopedSubscription toggled_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
