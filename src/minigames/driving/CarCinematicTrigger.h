#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class SoundEventLibrary;
}

namespace game {

class Cinematic;
class IAnalyticsService;
class ICinematicsService;

// The end of the road: on the first frame the car is past it, the car goes away, its engine
// falls silent and the closing cinematic plays; its end is raised for the companions that
// advance the progress and load the next scene. Fires once.
class CarCinematicTrigger : public engine::Component, public engine::IInjectable {
public:
    static constexpr int kCinematicStep = 5;
    static constexpr float kEngineFadeOut = 0.5f;

    engine::Ref<Cinematic> cinematic;  // set in the scene
    std::string carEngineEventToStop;  // sound event key; empty stops none

    static void Describe(engine::Schema<CarCinematicTrigger>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ICinematicsService& cinematicsService, IAnalyticsService& analyticsService,
                   engine::SoundEventLibrary& sounds);

    bool Triggered() const { return triggered_; }
    engine::Event<>& OnCinematicCompleted() { return cinematicCompleted_; }
    void HandleCinematicCompleted();

protected:
    void Update() override;

private:
    void Fire(engine::GameObject& car);
    void ReportOnce(const std::string& missing);

    ICinematicsService* cinematicsService_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
    bool triggered_ = false;
    bool reported_ = false;
    engine::Event<> cinematicCompleted_;
};

}  // namespace game
