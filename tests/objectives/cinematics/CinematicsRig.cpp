/*
 * Builds the surroundings a cinematic plays in and records what it does to them. The fakes push
 * short labels into one shared step list, so calls to different neighbours can be compared as a
 * single sequence. The constructor fills the world and the providers before it creates the
 * service, and the destructor takes the objects and pending work down before it releases the
 * service. In between, tests add cinematics and dialogs and move time on by stepping the scene in
 * fixed frames.
 */
#include "tests/objectives/cinematics/CinematicsRig.h"

namespace cinematics_test {

Input::~Input() = default;

Clock::~Clock() = default;

void Clock::PauseGame(float, std::function<void()>) {
    // The pause takes effect at once. The duration is ignored and the callback is dropped
    // uncalled.
    paused = true;
    steps_.push_back("pause");
}

void Clock::ResumeGame(float, std::function<void()>) {
    paused = false;
    steps_.push_back("resume");
}

Updates::~Updates() = default;

void Updates::SetIsActive(bool value) {
    active = value;
    steps_.push_back(value ? "updates on" : "updates off");
}

Compass::~Compass() = default;

engine::Task<std::string> Compass::Display(engine::Vector3) {
    co_return "";
}

Music::~Music() = default;

void Music::HandleCinematicStart(bool, bool, float, float) {
    steps_.push_back("music start");
}

Sounds::~Sounds() = default;

Ui::~Ui() = default;

void Ui::SetUiInteractable(bool value) {
    steps_.push_back(value ? "ui interactable" : "ui locked");
}

Visibility::~Visibility() = default;

Cover::~Cover() = default;

Probe::~Probe() = default;

void Probe::OnEnable() {
    // The list is assigned only after AddComponent returns, so a switch that comes earlier goes
    // unlogged instead of dereferencing null.
    if (steps != nullptr) {
        steps->push_back(name + " on");
    }
}

void Probe::OnDisable() {
    if (steps != nullptr) {
        steps->push_back(name + " off");
    }
}

CinematicsRig::CinematicsRig() {
    engine::Time::ResetForTests();
    world().CreateGameObject("Runner")->AddComponent<CoroutineRunner>()->Construct();
    engine::GameObject* rig = world().CreateGameObject("CameraRig");
    // The real Camera sits on this child, while the fake game camera sits on the parent rig and
    // points down to it.
    view = world().CreateGameObject("GameCamera", *rig->transform())->transform();
    view->gameObject()->AddComponent<engine::Camera>();
    camera = rig->AddComponent<test_support::FakeGameCamera>();
    camera->camera = view->gameObject()->GetComponent<engine::Camera>();
    cover = world().CreateGameObject("Cover")->AddComponent<Cover>();
    fadeProvider.GameplayFade = cover;
    uiProvider.UIManager = &ui;
    maps.Map = &map;
    playerObject = world().CreateGameObject("Player");
    standing = std::make_unique<test_support::StandingPlayer>(*playerObject);
    gameplay.player = standing.get();
    // By now the providers have their cover, UI and map, and the gameplay fake has its player, so
    // the service can read them from its constructor on.
    service = std::make_unique<CinematicsService>(updates, clock, fadeProvider, maps, objectives,
                                                  scenes, uiProvider, sounds, visibility,
                                                  configs.service, input, compass, gameplay);
}

CinematicsRig::~CinematicsRig() {
    // Objects go first, while the step list and the fakes still exist, so a Probe switched off
    // here can still write its label. Routines, tasks and tweens are dropped next, before the
    // service they might call back into is freed.
    test_support::DestroyAllObjects(world());
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::TweenManager::Current().KillAll();
    service.reset();
    engine::Time::ResetForTests();
}

void CinematicsRig::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        scene.Step(kFrame);
    }
}

float CinematicsRig::SecondsUntil(const std::function<bool()>& done, float limit) {
    float elapsed = 0.0f;
    // The condition is tested before the first step, so one that already holds returns 0. A
    // timeout is not reported as such: the caller just gets a value at about the limit.
    while (!done() && elapsed < limit) {
        scene.Step(kFrame);
        elapsed += kFrame;
    }
    return elapsed;
}

engine::AssetRef<engine::AnimationClip> CinematicsRig::Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->id = name;
    clip->length = length;
    return engine::AssetRef<engine::AnimationClip>(name, clip);
}

Cinematic& CinematicsRig::AddCinematic(const std::vector<float>& lengths, bool probe) {
    engine::GameObject* object = world().CreateGameObject("Cinematic");
    object->SetActive(false);  // wakes once built, as a loaded scene's object
    auto* cinematic = object->AddComponent<Cinematic>();
    int index = 0;
    for (float length : lengths) {
        if (length < 0.0f) {
            cinematic->animationsToPlay.emplace_back();
            continue;
        }
        // The index counts players, not entries: lengths of -1 and 1.5 give an empty first entry
        // and a second one named Shot0.
        const std::string name = "Shot" + std::to_string(index++);
        engine::GameObject* shot = world().CreateGameObject(name, *object->transform());
        auto* player = shot->AddComponent<engine::LegacyAnimation>();
        player->clips.push_back(Clip(name, length));
        // The index has already moved on, so 1 means the first player made. Only that one gets the
        // probe, which keeps a cinematic with several clips to a single "animations" label per
        // switch.
        if (probe && index == 1) {
            auto* p = shot->AddComponent<Probe>();
            p->steps = &steps;
            p->name = "animations";
        }
        cinematic->animationsToPlay.emplace_back(player);
    }
    object->SetActive(true);
    return *cinematic;
}

void CinematicsRig::ProbeCameraRig() {
    auto* p = camera->gameObject()->AddComponent<Probe>();
    p->steps = &steps;
    p->name = "camera rig";
}

JoystickDialog& CinematicsRig::AddJoystick() {
    engine::GameObject* object = scene.AddRect("Joystick").gameObject();
    auto* joystick = object->AddComponent<JoystickDialog>();
    joystick->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    ui.Register(*joystick);
    return *joystick;
}

FadeDialog& CinematicsRig::AddFadeDialog(float fadeIn) {
    auto* fade = scene.AddRect("Fade").gameObject()->AddComponent<FadeDialog>();
    fade->fadeInDuration = fadeIn;
    ui.Register(*fade);
    return *fade;
}

}  // namespace cinematics_test
