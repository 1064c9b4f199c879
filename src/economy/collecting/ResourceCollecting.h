#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/collecting/IResourceCollecting.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class ICoroutineRunner;
class IConfigsService;
class IInventory;
class ISceneService;
class ISpriteFlight;
class IUIManager;
class IZombieNestsGameplayFacade;
class ResourceCurrency;
class UIManagerProvider;
struct MutagenFlightDialog;

// The scene's resource collector. It keeps every icon in flight and every delayed credit, so
// that the end of a run, the start of a scene change and a quit can make them all at once; a
// collection asked for once the scene is ending is credited at once.
class ResourceCollecting final : public IResourceCollecting, public engine::ITickable {
public:
    static constexpr float kMutagenDelay = 1.0F;

    // The nest facade, the sprite flight and the mutagen gauge's dialog are optional: only a
    // nest scene has the first, and only a scene with a UI the others.
    using Deps =
        engine::Deps<IInventory, UIManagerProvider, engine::All<IZombieNestsGameplayFacade>,
                     IConfigsService, ICoroutineRunner, ISceneService, engine::All<ISpriteFlight>,
                     engine::All<MutagenFlightDialog>>;
    using Contracts = engine::Contracts<IResourceCollecting, engine::ITickable>;

    ResourceCollecting(IInventory& inventory, UIManagerProvider& uiManagerProvider,
                       std::vector<IZombieNestsGameplayFacade*> nests,
                       IConfigsService& configsService, ICoroutineRunner& coroutineRunner,
                       ISceneService& sceneService, std::vector<ISpriteFlight*> spriteFlights,
                       std::vector<MutagenFlightDialog*> mutagenDialogs);

    void CollectWithUi(const std::string& key, int amount, const engine::Vector3& from,
                       std::string_view source, float targetScale, float duration,
                       std::function<void()> onCollected, ResourceCollectMethod method) override;
    void ImmediateCollect(const std::string& key, int amount, std::string_view source,
                          ResourceCollectMethod method) override;
    void ForceCollect() override;
    // Makes one delayed credit now; an id no longer waiting is logged.
    void ImmediateCollect(const std::string& operationId);
    // Registers a credit `delay` real seconds from now, followed by `onCollected` (may be
    // empty), and returns its id.
    std::string CollectWithDelay(float delay, const std::string& key, int amount,
                                 std::string_view source, ResourceCollectMethod method,
                                 std::function<void()> onCollected = {});
    // Forgets the icons that have landed or are gone.
    void UpdateCollectingResources();
    void Tick() override { UpdateCollectingResources(); }

    std::size_t IconsInFlight() const { return collectingResources_.size(); }
    std::size_t PendingOperations() const { return collectOperations_.size(); }

private:
    struct CollectOperation {
        std::string id;
        std::string resourceKey;
        int amount = 0;
        std::string source;
        ResourceCollectMethod collectMethod = ResourceCollectMethod::Inventory;
        engine::RoutineHandle routine;
        std::function<void()> onCollected;
    };

    void OnSceneEnding();
    // The mutagen's sprites fly from the pickup to the nest HUD's gauge; the credit does not
    // wait for them.
    void FlyMutagen(const IUIManager& ui, const std::string& key, int amount,
                    const engine::Vector3& from);

    IInventory& inventory_;
    UIManagerProvider& uiManagerProvider_;
    IZombieNestsGameplayFacade* nest_ = nullptr;
    IConfigsService& configsService_;
    ICoroutineRunner& coroutineRunner_;
    ISpriteFlight* spriteFlight_ = nullptr;
    const MutagenFlightDialog* mutagenDialog_ = nullptr;
    std::vector<engine::Ref<ResourceCurrency>> collectingResources_;
    std::vector<CollectOperation> collectOperations_;
    bool sceneEnding_ = false;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription quit_;
};

}  // namespace game
