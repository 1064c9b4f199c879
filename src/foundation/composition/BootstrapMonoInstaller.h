#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/MonoInstaller.h"
#include "foundation/composition/InstantiatorProvider.h"
#include "foundation/composition/PendingServices.h"

namespace game {

// The project installer: every project-wide service in its fixed order (the order of
// non-lazy creation, of every lifecycle step and of the asynchronous initializations), and
// the initialize step that starts the game flow. The container it installs into must have
// the World bound.
class BootstrapMonoInstaller : public engine::MonoInstaller, public engine::IInitializable {
public:
    // Enters BootstrapState, then injects the loading curtain's object.
    void Initialize() override;

    const pending::ServerRecord* serverRecord = nullptr;  // assigned with the scene

protected:
    void InstallBindings() override;

private:
    void BindGameKit();
    void BindBootstrap();
    void BindTimeService();
    void BindCoroutineRunner();
    void BindSaveServices();
    void BindChallenges();
    void BindConfigs();
    void BindProgress();
    void BindCurtains();
    void BindSceneService();
    void BindShop();
    void BindAssets();
    void BindDiagnostics();
    void BindWorldAndItems();
    void BindHub();
    void BindPlatformServices();
    void BindUpdateService();
    void BindObjectives();
    void BindSounds();
    void BindFeatureFacades();
    void BindTrading();
    void BindStateMachineServices();
    void BindGameplay();
    void BindCombat();
    void BindScenePresence();
    void BindOffers();
    void BindNotifications();
    void BindWorldChests();
    void BindCompass();
    void BindZombieNestsCommands();

    // Factory methods: each object is made under the installer's own object.
    pending::LoadingCurtain& CreateLoadingCurtain();
    pending::LoadingProgressCurtain& CreateLoadingProgressCurtain();
    pending::DiagnosisOverlay& CreateDiagnosisOverlay();
    pending::Sounds& CreateSounds();
    template <typename T>
    T& CreateUnderInstaller(const std::string& name, bool injected);

    std::shared_ptr<InstantiatorProvider> instantiatorProvider_;
    std::shared_ptr<pending::Assets> assets_;
    pending::LoadingCurtain* loadingCurtain_ = nullptr;
    pending::LoadingProgressCurtain* loadingProgressCurtain_ = nullptr;
    pending::DiagnosisOverlay* diagnosisOverlay_ = nullptr;
};

}  // namespace game
