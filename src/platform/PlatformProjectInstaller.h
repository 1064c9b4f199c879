#pragma once

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The platform rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class PlatformProjectInstaller {
public:
    static void BindAnalytics(engine::DiContainer& container);
    static void BindPlatformServices(engine::DiContainer& container);
    static void BindLocalization(engine::DiContainer& container);
    static void BindCrashReporter(engine::DiContainer& container);
    static void BindSdkWrapper(engine::DiContainer& container);
    static void BindNotifications(engine::DiContainer& container);
};

}  // namespace game
