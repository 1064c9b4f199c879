#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ExpeditionSingleObjectiveWidget;
class IAssets;
class IConfigsService;
class IExpeditionProgress;
class INpcService;
class IUiFactory;
class IWorldObjectsSaveService;
class IZonesFacade;
class ResourceBaseConfig;
struct ObjectiveVisuals;

// The run's goal lines: kills, equipment chests, one line per kind of unique item and one per
// NPC to rescue. The HUD's instance builds them on the first progress event; the result dialog
// calls Setup. Lines are made once and then only refreshed; a goal of 0 hides its line.
class ExpeditionObjectivesWidget final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kNoLineForItem = "Objective widget for item with ID ";

    engine::Ref<engine::RectTransform> objectivesHolder;
    engine::Ref<engine::GameObject> magnifyingGlass;

    static void Describe(engine::Schema<ExpeditionObjectivesWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IExpeditionProgress& expeditionProgress, IUiFactory& uiFactory,
                   IConfigsService& configsService, IWorldObjectsSaveService& worldObjectsSave,
                   INpcService& npcService, IZonesFacade& zonesFacade, IAssets& assets);

    // Shown only while the run is not completed; then the lines are built or refreshed and
    // the holder centred.
    void Setup();
    // Waits for a refresh under way; a cancelled one lets the next run.
    engine::Task<void> Refresh(bool centerPosition);
    // The scene's encounters changed: the old NPC lines give way to new ones.
    engine::Task<void> RefreshContentWithNpc();

    ExpeditionSingleObjectiveWidget* EnemyLine() const { return enemyWidget_.Get(); }
    ExpeditionSingleObjectiveWidget* ChestsLine() const { return equipmentChestsWidget_.Get(); }
    ExpeditionSingleObjectiveWidget* UniqueItemWidget(const std::string& id) const;
    ExpeditionSingleObjectiveWidget* NpcWidget(const std::string& npcGuid) const;
    bool IsRefreshProcessing() const { return isRefreshProcessing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Lines = std::map<std::string, engine::Ref<ExpeditionSingleObjectiveWidget>>;

    engine::Task<ExpeditionSingleObjectiveWidget*> CreateLine(const std::string& primary,
                                                              const std::string& secondary);
    engine::Task<void> CreateUniqueItemLines(engine::CancellationToken token);
    engine::Task<std::optional<Lines>> CreateNpcLines();
    static void DestroyLines(const Lines& lines);
    void CenterHolder();
    void RefreshCounter(ExpeditionSingleObjectiveWidget* line, int count, int target);
    void RefreshUniqueItems();
    void RefreshNpcs();
    ObjectiveVisuals Visuals() const;
    bool InBossFight() const;

    IExpeditionProgress* expeditionProgress_ = nullptr;
    IUiFactory* uiFactory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IWorldObjectsSaveService* worldObjectsSave_ = nullptr;
    INpcService* npcService_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    IAssets* assets_ = nullptr;

    engine::CancellationTokenSource refreshCts_;
    engine::Ref<ExpeditionSingleObjectiveWidget> enemyWidget_;
    engine::Ref<ExpeditionSingleObjectiveWidget> equipmentChestsWidget_;
    std::optional<Lines> uniqueItemsWidgets_;
    std::optional<Lines> saveNpcWidgets_;
    bool isRefreshProcessing_ = false;
    int npcRebuilds_ = 0;
    engine::ScopedSubscription encounterSubscription_;
    engine::ScopedSubscription progressSubscription_;
};

}  // namespace game
