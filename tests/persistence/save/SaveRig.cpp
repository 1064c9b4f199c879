#include "tests/persistence/save/SaveRig.h"

namespace game::save_test {

FakeTimeService::FakeTimeService() {
    now = engine::DateTime::FromUnixSeconds(1'710'000'000);
}

FakeTimeService::~FakeTimeService() = default;

FixedGraphicsQuality::~FixedGraphicsQuality() = default;

int FixedGraphicsQuality::GetFramerate(FramerateTypeId framerate) const {
    return test_support::ShippedFramerate(framerate);
}

config_test::ServiceRig& Configs() {
    static config_test::ServiceRig* rig = [] {
        auto* made = new config_test::ServiceRig();
        made->service.Load();
        return made;
    }();
    return *rig;
}

SaveRig::SaveRig(engine::IStoredSettings& settings, IConfigsService& configs)
    : provider(container.Instantiator()) {
    engine::Time::ResetForTests();
    container.Bind<engine::IStoredSettings>().FromInstance(settings);
    container.Bind<IConfigsService>().FromInstance(configs);
    container.Bind<IGraphicsQualityService>().FromInstance(
        static_cast<IGraphicsQualityService&>(graphics));
    container.Bind<ITimeService>().FromInstance(static_cast<ITimeService&>(time));
    container.Bind<ISceneService>().FromInstance(static_cast<ISceneService&>(scenes));
    container.Bind<MapTypeProvider>().FromInstance(mapTypes);
    container.Bind<InstantiatorProvider>().FromInstance(provider);
    container.BindInterfacesTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
    container.BindInterfacesTo<SaveDataService>().AsSingle();
    container.BindInterfacesTo<SaveDataFactory>().AsSingle();
    container.Build();
    service = &container.Resolve<ISaveDataService>();
}

SaveRig::~SaveRig() {
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Time::ResetForTests();
}

void SaveRig::Step(float seconds) {
    loop.Step(seconds);
}

}  // namespace game::save_test
