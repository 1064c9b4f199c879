#pragma once

#include <memory>
#include <string_view>

#include "assets/Assets.h"
#include "audiofx/PendingAudioFxServices.h"
#include "audiofx/audio/Sounds.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scenefile/Instantiate.h"
#include "foundation/curtains/LoadingCurtain.h"
#include "foundation/curtains/LoadingProgressCurtain.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/backend/ServerRecord.h"

namespace game {

class DiagnosisOverlay;

// The project installer: every project-wide service in its fixed order (the order of
// non-lazy creation, of every lifecycle step and of the asynchronous initializations), and
// the initialize step that starts the game flow. The container it installs into must have
// the World bound and a parent with the platform's services.
class BootstrapMonoInstaller : public engine::MonoInstaller, public engine::IInitializable {
public:
    static constexpr std::string_view kLoadingCurtainKey = "Loading Curtain";
    static constexpr std::string_view kLoadingProgressCurtainKey = "LoadingProgressCurtain";
    static constexpr std::string_view kDiagnosisOverlayKey = "DiagnosisOverlay";
    static constexpr std::string_view kAudioKey = "Audio";

    // Enters BootstrapState, then injects the loading curtain's object.
    void Initialize() override;

    // Assigned with the scene, before the container is built.
    const gamekit::ServerRecord* serverRecord = nullptr;  // null: the local backend
    engine::AssetRegistry* assetRegistry = nullptr;
    std::string appVersion;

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

    // Factory methods: each object is made from its template in the catalog, under the
    // installer's own object. A template that is missing or lacks its component fails the
    // build, naming the key.
    LoadingCurtain& CreateLoadingCurtain();
    LoadingProgressCurtain& CreateLoadingProgressCurtain();
    DiagnosisOverlay& CreateDiagnosisOverlay();
    Sounds& CreateSounds();
    std::shared_ptr<const engine::Template> LoadProjectTemplate(std::string_view key);
    template <typename T>
    static T& ComponentOf(engine::GameObject* copy, std::string_view key);
    engine::InstantiateOptions AtOriginUnderInstaller();

    std::shared_ptr<InstantiatorProvider> instantiatorProvider_;
    std::shared_ptr<Assets> assets_;
    LoadingCurtain* loadingCurtain_ = nullptr;
    LoadingProgressCurtain* loadingProgressCurtain_ = nullptr;
    DiagnosisOverlay* diagnosisOverlay_ = nullptr;
};

}  // namespace game
