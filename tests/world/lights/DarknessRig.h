#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SoftMask.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "support/FakeSceneService.h"
#include "tests/ui/UiFixture.h"
#include "world/lights/LightCutout.h"
#include "world/lights/LightDialog.h"
#include "world/lights/LightService.h"
#include "world/lights/LightSource.h"

namespace game::light_test {

// Sounds whose music a suite may give.
class RigSounds final : public testing::FakeSounds {
public:
    IMusicController* MusicController() override { return music; }
    IMusicController* music = nullptr;
};

// A UI scene with the real light service and a darkness dialog whose pool holds `cutouts`
// hole templates; light sources are built in it through its container.
class DarknessRig : public ::testing::Test {
protected:
    static constexpr engine::Color kDark{0.0F, 0.0F, 0.05F, 0.9F};

    // `more` adds the bindings of a suite built on this one.
    explicit DarknessRig(int cutouts = 2,
                         const std::function<void(engine::DiContainer&)>& more = {});

    // The dialog, registered with the UI manager and closed.
    LightDialog& Dialog() { return *dialog_; }
    // An injected light source on a new world object.
    LightSource& MakeSource(const std::string& name, LightType type, bool autoEnable,
                            bool active = true);
    // The handed-out cutouts that are on.
    int ActiveCutouts() const;
    void Frames(int count);
    void RunFor(float seconds);

    engine::UiTestScene scene;
    test_support::FakeSceneService scenes;
    RigSounds sounds;
    testing::FakeUiManager ui{scene.RootCanvas()};
    UIManagerProvider provider;
    LightService light{provider, scenes};
    engine::DiContainer container{scene.GetWorld()};
    std::vector<bool> toggles;

private:
    LightDialog* dialog_ = nullptr;
};

}  // namespace game::light_test
