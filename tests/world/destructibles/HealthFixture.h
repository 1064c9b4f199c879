#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "support/FakeLocalization.h"
#include "ui/UiFixture.h"
#include "ui/world/WorldDialog.h"

namespace game::health_test {

// Delivers every hit as the damage facade does without modifiers, and counts them.
class ForwardingDamageFacade : public IDamageFacade {
public:
    void ApplyDamage(DamageArgs args) override {
        ++applied;
        args.damage = std::clamp(args.damage, 0, kMaxDamage);
        args.damageTarget->TakeDamage(args);
    }
    int applied = 0;
};

// Also keeps each sound played at a position as "event pitch volume", pitch and volume in
// hundredths.
class PlacedSounds : public testing::FakeSounds {
public:
    void PlayAt(std::string_view event, const engine::Vector3&,
                const engine::SoundParameters& parameters) override {
        if (!event.empty()) {
            placed.push_back(std::string(event) + " " +
                             std::to_string(std::lround(parameters.pitchRatio * 100)) + " " +
                             std::to_string(std::lround(parameters.volumeRatio * 100)));
        }
    }
    std::vector<std::string> placed;
};

// A headless UI scene with the world dialog registered, and a container with the UI fakes,
// the localization and the damage facade, for objects that have health.
class HealthFixture : public ::testing::Test {
protected:
    using Binder = std::function<void(engine::DiContainer&)>;

    // `bind` adds the bindings of a suite built on this one.
    explicit HealthFixture(const Binder& bind = {}) : ui(scene.RootCanvas()) {
        engine::Time::ResetForTests();
        localization.texts["LOW_LEVEL"] = "Level {1} required";
        container.Bind<ISounds>().To<PlacedSounds>().FromInstance(sounds);
        container.Bind<ILightService>().To<testing::FakeLightService>().FromInstance(light);
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            localization);
        container.Bind<IDamageFacade>().To<ForwardingDamageFacade>().FromInstance(facade);
        if (bind) {
            bind(container);
        }
        container.Build();
        engine::GameObject* object = scene.GetWorld().CreateGameObject("WorldDialog");
        {
            auto dormant = scene.GetWorld().Dormant();
            dialog = object->AddComponent<WorldDialog>();
            container.Instantiator().InjectGameObject(*object);
        }
        ui.Register(*dialog);
    }
    ~HealthFixture() override { engine::Time::ResetForTests(); }

    // An object with the component T, injected, then woken.
    template <typename T>
    T& Make(const std::string& name, const engine::Vector3& at = engine::Vector3::zero) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        object->transform()->SetPosition(at);
        T* component = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            component = object->AddComponent<T>();
            container.Instantiator().InjectGameObject(*object);
        }
        return *component;
    }

    template <typename P>
    std::vector<P*> Shown() const {
        std::vector<P*> shown;
        for (P* presenter : dialog->gameObject()->GetComponentsInChildren<P>(false)) {
            shown.push_back(presenter);
        }
        return shown;
    }

    // Whole frames of the scene's loop, tweens included: floating elements fade by tweens.
    void Frames(int frames, float dt = 1.0F / 60.0F) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(dt);
        }
    }

    engine::UiTestScene scene;
    PlacedSounds sounds;
    testing::FakeLightService light;
    testing::FakeUiManager ui;
    test_support::FakeLocalization localization;
    ForwardingDamageFacade facade;
    engine::DiContainer container{scene.GetWorld()};
    WorldDialog* dialog = nullptr;
};

}  // namespace game::health_test
