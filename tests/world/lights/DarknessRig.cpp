/*
 * Builds the dark UI scene that the light tests run in and drives it frame by frame. The
 * constructor binds the services, builds the container, then assembles the dialog with its pool of
 * holes, injects it, registers it with the UI manager and closes it. Light sources made later go
 * through the same container, so they share the rig's light service.
 */
#include "tests/world/lights/DarknessRig.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game::light_test {

DarknessRig::DarknessRig(int cutouts, const std::function<void(engine::DiContainer&)>& more) {
    container.Bind<ISounds>().To<RigSounds>().FromInstance(sounds);
    container.Bind<ILightService>().To<LightService>().FromInstance(light);
    container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    container.Bind<UIManagerProvider>().FromInstance(provider);
    // The extra bindings must go in before Build; an empty function would throw if called.
    if (more) {
        more(container);
    }
    container.Build();
    provider.UIManager = &ui;
    light.OnToggle().Subscribe([this](bool on) { toggles.push_back(on); });

    // The guard lives to the end of the constructor, so fields, injection and registration are
    // done before it is released.
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& root = scene.AddRect("LightDialog");
    root.gameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform& back = scene.AddRect("Background", &root);
    auto* image = back.gameObject()->AddComponent<engine::Image>();
    image->SetColor(kDark);
    engine::RectTransform& holes = scene.AddRect("Cutouts", &root);
    holes.gameObject()->AddComponent<GameObjectPool>();
    for (int i = 0; i < cutouts; ++i) {
        engine::RectTransform& hole = scene.AddRect("Cutout", &holes);
        hole.gameObject()->AddComponent<engine::SoftMask>();
        hole.gameObject()->AddComponent<engine::Image>();
        hole.gameObject()->AddComponent<LightCutout>();
        hole.gameObject()->SetActive(false);
    }
    dialog_ = root.gameObject()->AddComponent<LightDialog>();
    dialog_->background = image;
    // With the linear curve below, a 0.5 second fade is about halfway after 0.25 seconds.
    dialog_->flickerArgs.time = 0.5F;
    dialog_->flickerArgs.curve = engine::AnimationCurve(
        {engine::Keyframe{0.0F, 0.0F, 1.0F, 1.0F}, engine::Keyframe{1.0F, 1.0F, 1.0F, 1.0F}});
    container.Instantiator().InjectGameObject(*root.gameObject());
    ui.Register(*dialog_);
    root.gameObject()->SetActive(false);
}

LightSource& DarknessRig::MakeSource(const std::string& name, LightType type, bool autoEnable,
                                     bool active) {
    auto dormant = scene.GetWorld().Dormant();
    engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
    // Set before the source is added, so a light asked for as inactive has an inactive object from
    // the start.
    object->SetActive(active);
    auto* source = object->AddComponent<LightSource>();
    source->lightType = type;
    source->autoEnable = autoEnable;
    source->customSprite = "Light_Soft";
    container.Instantiator().InjectGameObject(*object);
    return *source;
}

int DarknessRig::ActiveCutouts() const {
    int active = 0;
    for (const engine::Ref<LightCutout>& cutout : light.Cutouts()) {
        // The reference is tested first, so an empty one counts as 0 and is not followed.
        active += cutout && cutout->gameObject()->ActiveSelf() ? 1 : 0;
    }
    return active;
}

void DarknessRig::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The scene steps first, so the light's tick works on positions already updated for this
        // frame.
        scene.Step();
        light.Tick();
    }
}

void DarknessRig::RunFor(float seconds) {
    // Reckons 60 frames to the second and adds one for the fraction the cast drops: 0.25 gives 15
    // + 1 = 16 frames, and 0 still gives one.
    Frames(static_cast<int>(seconds * 60.0F) + 1);
}

}  // namespace game::light_test
