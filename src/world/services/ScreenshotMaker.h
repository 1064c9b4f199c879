#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/services/IScreenshotMaker.h"

namespace game {

class IMap;
class IScreenshotService;

// Frames an orthographic top-down camera over the player's location and renders it once.
class ScreenshotMaker final : public engine::Component,
                              public engine::IInjectable,
                              public IScreenshotMaker {
public:
    using Contracts = engine::Contracts<IScreenshotMaker>;
    static constexpr float padding = 1.0F;
    static constexpr int screenshotResolution = 2624;

    engine::Ref<engine::Camera> camera;

    ~ScreenshotMaker() override;
    static void Describe(engine::Schema<ScreenshotMaker>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScreenshotService& screenshotService, IMap& map);

    std::shared_ptr<engine::RenderTexture> TakeScreenshot() override;
    engine::Camera* GetCamera() override { return camera.Get(); }
    engine::Bounds GetMapBounds() const override { return mapBounds_; }
    // Over the box's centre at the camera's height, the larger half side as its size; a box
    // of zero size at the origin stands for "all resources".
    void AimAt(const engine::Bounds& bounds);

private:
    // Once per object: every active resource's first renderer, grown by the padding.
    const engine::Bounds& FullBounds();

    IScreenshotService* screenshotService_ = nullptr;
    IMap* map_ = nullptr;
    engine::Bounds mapBounds_;
    bool fullBoundsCached_ = false;
    engine::Bounds fullBounds_;
};

}  // namespace game
