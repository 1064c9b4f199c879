/*
 * Builds the objective lines of a run and keeps their counts current. Setup starts the first
 * refresh, which creates the enemy, chest, unique-item and NPC lines one after another; later
 * refreshes reuse them and only rewrite values. Progress updates trigger a refresh, while
 * encounter updates rebuild the NPC lines alone, once a first set exists. The work is spread over
 * coroutines that share the widget's members, so a flag lets one refresh run at a time, and
 * lifetime watches are checked before members are used after a line is created.
 */
#include "expeditions/ui/ExpeditionObjectivesWidget.h"

#include <memory>
#include <utility>
#include <vector>

#include "assets/IAssets.h"
#include "assets/factories/IUiFactory.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/NpcConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "expeditions/ExpeditionUiElements.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/ui/ObjectiveLineCounts.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "foundation/contracts/hub/INpcService.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {
namespace {

// An empty address gives a null sprite, so a line can be made without one of its icons.
std::shared_ptr<const engine::Sprite> SpriteAt(const SpriteAddress& address) {
    return address.empty()
               ? nullptr
               : std::make_shared<const engine::Sprite>(engine::Sprite{address, {}, 100.0F});
}

// Frees the refresh flag however the refresh ends, a cancellation included.
class RefreshFlag {
public:
    // Takes the flag at once, so it must be constructed right after the wait for the flag, with no
    // suspension in between.
    RefreshFlag(bool& flag, engine::LifetimeWatch alive) : flag_(flag), alive_(alive) {
        flag_ = true;
    }
    // A copy would clear the flag when it died, while the refresh was still running.
    RefreshFlag(const RefreshFlag&) = delete;
    RefreshFlag& operator=(const RefreshFlag&) = delete;
    ~RefreshFlag() {
        // The flag is a member of the widget, so it must not be written once the widget is gone.
        if (!alive_.Expired()) {
            flag_ = false;
        }
    }

private:
    bool& flag_;
    engine::LifetimeWatch alive_;
};

}  // namespace

void ExpeditionObjectivesWidget::Describe(engine::Schema<ExpeditionObjectivesWidget>& s) {
    s.Field("objectivesHolder", &ExpeditionObjectivesWidget::objectivesHolder);
    s.Field("magnifyingGlass", &ExpeditionObjectivesWidget::magnifyingGlass);
}

void ExpeditionObjectivesWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ExpeditionObjectivesWidget::Construct);
}

void ExpeditionObjectivesWidget::Construct(IExpeditionProgress& expeditionProgress,
                                           IUiFactory& uiFactory, IConfigsService& configsService,
                                           IWorldObjectsSaveService& worldObjectsSave,
                                           INpcService& npcService, IZonesFacade& zonesFacade,
                                           IAssets& assets) {
    expeditionProgress_ = &expeditionProgress;
    uiFactory_ = &uiFactory;
    configsService_ = &configsService;
    worldObjectsSave_ = &worldObjectsSave;
    npcService_ = &npcService;
    zonesFacade_ = &zonesFacade;
    assets_ = &assets;
    // An OnEnable that ran before injection returned early because expeditionProgress_ was null.
    // Running it again here makes the subscriptions for a widget that is already active.
    if (gameObject()->ActiveInHierarchy()) {
        OnEnable();
    }
}

// Refreshes take their token when they start, so the source is recreated before the new refresh
// begins. A completed expedition hides the widget and starts none.
void ExpeditionObjectivesWidget::Setup() {
    refreshCts_.Recreate();
    const bool shown = !expeditionProgress_->IsExpeditionCompleted();
    gameObject()->SetActive(shown);
    if (shown) {
        Refresh(true).Forget();
    }
}

// Null means either that the lines are not built yet or that the id has no line; callers have to
// handle both.
ExpeditionSingleObjectiveWidget* ExpeditionObjectivesWidget::UniqueItemWidget(
    const std::string& id) const {
    if (!uniqueItemsWidgets_) {
        return nullptr;
    }
    const auto line = uniqueItemsWidgets_->find(id);
    return line != uniqueItemsWidgets_->end() ? line->second.Get() : nullptr;
}

ExpeditionSingleObjectiveWidget* ExpeditionObjectivesWidget::NpcWidget(
    const std::string& npcGuid) const {
    if (!saveNpcWidgets_) {
        return nullptr;
    }
    const auto line = saveNpcWidgets_->find(npcGuid);
    return line != saveNpcWidgets_->end() ? line->second.Get() : nullptr;
}

void ExpeditionObjectivesWidget::OnEnable() {
    // Also covers the call made before injection. In a boss fight no subscription is made here, so
    // enabling the widget then does not start updates.
    if (expeditionProgress_ == nullptr || InBossFight()) {
        return;
    }
    if (engine::GameObject* glass = magnifyingGlass.Get()) {
        glass->SetActive(true);
    }
    encounterSubscription_ = engine::ScopedSubscription(
        npcService_->OnEncounterRefresh(), [this] { RefreshContentWithNpc().Forget(); });
    progressSubscription_ = engine::ScopedSubscription(expeditionProgress_->OnProgressUpdated(),
                                                       [this] { Refresh(false).Forget(); });
}

void ExpeditionObjectivesWidget::OnDisable() {
    if (expeditionProgress_ == nullptr || InBossFight()) {
        return;
    }
    encounterSubscription_.Reset();
    progressSubscription_.Reset();
}

void ExpeditionObjectivesWidget::OnDestroy() {
    // Cancelling comes first so that waits holding the token are told to stop before the source is
    // released.
    refreshCts_.Cancel();
    refreshCts_.Dispose();
}

engine::Task<void> ExpeditionObjectivesWidget::Refresh(bool centerPosition) {
    const engine::CancellationToken token = refreshCts_.Token();
    const engine::LifetimeWatch alive = Watch();
    // Progress can update again while lines are still being created. Without this wait, two
    // refreshes could both find a line missing and create it twice.
    co_await engine::WaitUntil([this] { return !isRefreshProcessing_; }, token);
    const RefreshFlag flag(isRefreshProcessing_, alive);
    // Checked after the wait, since the zone may have changed while an earlier refresh was
    // finishing.
    if (InBossFight()) {
        co_return;
    }
    const ObjectiveVisuals visuals = Visuals();
    if (!enemyWidget_) {
        ExpeditionSingleObjectiveWidget* line =
            co_await CreateLine(visuals.enemyIcon, visuals.crosshairIcon);
        // CreateLine returns null both for a destroyed widget and for a line the factory did not
        // deliver, so the watch is needed to tell them apart. In the second case the reference
        // stays empty and the next refresh tries again.
        if (alive.Expired()) {
            co_return;
        }
        enemyWidget_ = line;
    }
    if (!equipmentChestsWidget_) {
        ExpeditionSingleObjectiveWidget* line =
            co_await CreateLine(visuals.equipmentChestIcon, visuals.loupeIcon);
        if (alive.Expired()) {
            co_return;
        }
        equipmentChestsWidget_ = line;
    }
    // The optional records whether the lines were built, not whether there are any. A level
    // without unique items stores an empty map and is not built again on each refresh.
    if (!uniqueItemsWidgets_) {
        co_await CreateUniqueItemLines(token);
        if (alive.Expired()) {
            co_return;
        }
    }
    if (!saveNpcWidgets_) {
        std::optional<Lines> npcLines = co_await CreateNpcLines();
        if (alive.Expired() || !npcLines) {
            co_return;
        }
        saveNpcWidgets_ = std::move(npcLines);
    }
    // Centring needs the number of unique items, so it follows their creation. Only Setup asks for
    // it.
    if (centerPosition) {
        CenterHolder();
    }
    // Without a level configuration both targets are 0, which hides the two counter lines.
    const ExpeditionLevelConfigEditor* level = expeditionProgress_->CurrentExpeditionLevelConfig();
    RefreshCounter(enemyWidget_.Get(), expeditionProgress_->KilledEnemies(),
                   level != nullptr ? level->enemyKillsCount : 0);
    RefreshCounter(equipmentChestsWidget_.Get(), expeditionProgress_->OpenedEquipmentChests(),
                   level != nullptr ? level->equipmentChestsCount : 0);
    RefreshUniqueItems();
    RefreshNpcs();
}

// The progress refresh rebuilds on every kill and each encounter asks once as it is made, so
// the lines a rebuild replaces are destroyed, and a rebuild overtaken by a later one drops its
// own: the holder keeps one line per encounter.
engine::Task<void> ExpeditionObjectivesWidget::RefreshContentWithNpc() {
    const engine::LifetimeWatch alive = Watch();
    // Numbers this rebuild so that it can tell later whether a newer one has started. If rebuild 2
    // starts while rebuild 1 is creating lines, rebuild 1 finds 2 in npcRebuilds_ and discards its
    // own lines, whichever of them finishes first.
    const int rebuild = ++npcRebuilds_;
    // The first set is made by Refresh. Waiting for it keeps this rebuild from being overwritten
    // by that set, and makes the dereference below valid.
    co_await engine::WaitUntil([this] { return saveNpcWidgets_.has_value(); }, refreshCts_.Token());
    if (alive.Expired()) {
        co_return;
    }
    // The old lines are hidden at once but kept until the replacement is ready, because an
    // overtaken rebuild must leave the stored set in place.
    for (auto& [guid, line] : *saveNpcWidgets_) {
        if (line) {
            line->gameObject()->SetActive(false);
        }
    }
    std::optional<Lines> npcLines = co_await CreateNpcLines();
    if (alive.Expired() || !npcLines) {
        co_return;
    }
    if (rebuild != npcRebuilds_) {
        DestroyLines(*npcLines);
        co_return;
    }
    // The old widgets must be destroyed before the assignment, which drops the map that leads to
    // them.
    DestroyLines(*saveNpcWidgets_);
    saveNpcWidgets_ = std::move(npcLines);
    RefreshNpcs();
}

void ExpeditionObjectivesWidget::DestroyLines(const Lines& lines) {
    for (const auto& [guid, line] : lines) {
        if (ExpeditionSingleObjectiveWidget* widget = line.Get()) {
            widget->gameObject()->Destroy();
        }
    }
}

// Both strings are references that are read after the suspension, so the caller must keep them
// alive until the line is returned. Callers here await it directly and pass named locals.
engine::Task<ExpeditionSingleObjectiveWidget*> ExpeditionObjectivesWidget::CreateLine(
    const std::string& primary, const std::string& secondary) {
    const engine::LifetimeWatch alive = Watch();
    ExpeditionSingleObjectiveWidget* line =
        co_await uiFactory_->CreateExpeditionSingleObjectiveWidget(objectivesHolder.Get(),
                                                                   engine::Vector3::zero);
    if (alive.Expired() || line == nullptr) {
        co_return nullptr;
    }
    line->Setup(SpriteAt(primary), SpriteAt(secondary), 0.0F);
    // Shown by its first value refresh, so a level that never reports shows no empty lines.
    line->gameObject()->SetActive(false);
    co_return line;
}

// A level without a configuration gets no unique-item lines; the wait ends with the widget.
engine::Task<void> ExpeditionObjectivesWidget::CreateUniqueItemLines(
    engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    // Refresh holds its flag during this wait, so until a configuration arrives the NPC lines are
    // not built either and later refreshes queue up.
    co_await engine::WaitUntil(
        [this] { return expeditionProgress_->CurrentExpeditionLevelConfig() != nullptr; }, token);
    const std::vector<LevelUniqueItem> items =
        LevelUniqueItems(*expeditionProgress_->CurrentExpeditionLevelConfig(), *assets_);
    Lines lines;
    // Items with the same resource share one line. If items a and b have one resource and c
    // another, two widgets are created but the result has three entries, with a and b pointing to
    // the same widget. Items without a resource share a null key, and so one line without an icon.
    std::map<const ResourceBaseConfig*, engine::Ref<ExpeditionSingleObjectiveWidget>> byResource;
    for (const LevelUniqueItem& item : items) {
        const ResourceBaseConfig* resource = item.resource.get();
        if (const auto shared = byResource.find(resource); shared != byResource.end()) {
            lines[item.id] = shared->second;
            continue;
        }
        // Named first: this compiler frees a temporary made inside a co_await expression twice.
        const SpriteAddress sprite = resource != nullptr ? resource->sprite : SpriteAddress();
        const SpriteAddress none;
        ExpeditionSingleObjectiveWidget* line = co_await CreateLine(sprite, none);
        if (alive.Expired()) {
            co_return;
        }
        byResource[resource] = line;
        lines[item.id] = line;
    }
    // Stored only when complete, so other methods never see a half-built set.
    uniqueItemsWidgets_ = std::move(lines);
}

// Returns the lines instead of storing them, so that the caller decides whether they replace the
// current set. The empty optional means that the widget was destroyed midway; a run without
// encounters gives an empty map.
engine::Task<std::optional<ExpeditionObjectivesWidget::Lines>>
ExpeditionObjectivesWidget::CreateNpcLines() {
    const engine::LifetimeWatch alive = Watch();
    const ObjectiveVisuals visuals = Visuals();
    Lines lines;
    const std::vector<INpcEncounter*> encounters = npcService_->NpcEncounters();
    for (const INpcEncounter* encounter : encounters) {
        if (encounter == nullptr) {
            continue;
        }
        const std::string guid = encounter->NpcGuid();
        const auto npc = configsService_->GetNpcConfig(guid);
        // An NPC without a configuration still gets a line, just without its own icon.
        const SpriteAddress icon = npc != nullptr ? npc->npcIcon : SpriteAddress();
        ExpeditionSingleObjectiveWidget* line = co_await CreateLine(icon, visuals.saveNpcIcon);
        if (alive.Expired()) {
            co_return std::nullopt;
        }
        lines[guid] = line;
    }
    co_return lines;
}

// Hidden fixed lines count too, NPC lines do not: past five the holder moves by half its width.
void ExpeditionObjectivesWidget::CenterHolder() {
    engine::RectTransform* holder = objectivesHolder.Get();
    const int count = ObjectiveCentringCount(
        static_cast<bool>(enemyWidget_), static_cast<bool>(equipmentChestsWidget_),
        uniqueItemsWidgets_ ? static_cast<int>(uniqueItemsWidgets_->size()) : 0);
    if (holder != nullptr && ShouldShiftObjectiveHolder(count)) {
        // The offset is set from the width, not added to the current position, so centring again
        // does not move the holder further. A holder 600 wide goes to x = 300; y is kept.
        holder->SetAnchoredPosition({holder->SizeDelta().x * 0.5F, holder->AnchoredPosition().y});
    }
}

void ExpeditionObjectivesWidget::RefreshCounter(ExpeditionSingleObjectiveWidget* line, int count,
                                                int target) {
    if (line == nullptr) {
        return;
    }
    line->gameObject()->SetActive(target > 0);
    // With 3 of 12 the bar gets 0.25. A target of 0 would divide by zero, so it counts as full, on
    // a line hidden just above. A count beyond the target is passed on unclamped.
    line->RefreshProgress(
        target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0F, 1.0F);
    line->RefreshProgressText(ObjectiveProgressText(count, target));
}

// Each line counts its own items, so a line ticks when all of its kind are found.
void ExpeditionObjectivesWidget::RefreshUniqueItems() {
    const ExpeditionLevelConfigEditor* level = expeditionProgress_->CurrentExpeditionLevelConfig();
    if (level == nullptr || !uniqueItemsWidgets_) {
        return;
    }
    // Counts are taken afresh from the save on each call, so no running total has to be kept in
    // step.
    const auto lines = CountUniqueItemLines(
        LevelUniqueItems(*level, *assets_),
        [this](const std::string& id) { return worldObjectsSave_->IsUniqueItemCollected(id); });
    for (const UniqueItemLine& line : lines) {
        ExpeditionSingleObjectiveWidget* widget = nullptr;
        // The ids of one line are expected to lead to the same widget, so any match will do. An id
        // without a widget is logged, and the line still refreshes through the others.
        for (const std::string& id : line.ids) {
            if (ExpeditionSingleObjectiveWidget* mapped = UniqueItemWidget(id)) {
                widget = mapped;
            } else {
                engine::log::Error(std::string(kNoLineForItem) + id + " not found");
            }
        }
        if (widget != nullptr) {
            widget->gameObject()->SetActive(true);
            // With one of three items collected this passes 1 and 3, and the text is built from
            // the same pair.
            widget->RefreshProgress(static_cast<float>(line.collected),
                                    static_cast<float>(line.Total()));
            widget->RefreshProgressText(ObjectiveProgressText(line.collected, line.Total()));
        }
    }
}

// Requires saveNpcWidgets_ to be set; both callers store it first. Each NPC is its own objective,
// so a line shows either 0 or 1 out of 1.
void ExpeditionObjectivesWidget::RefreshNpcs() {
    for (const auto& [guid, line] : *saveNpcWidgets_) {
        if (!line) {
            continue;
        }
        const int saved = worldObjectsSave_->IsNpcSaved(guid) ? 1 : 0;
        line->gameObject()->SetActive(true);
        line->RefreshProgress(static_cast<float>(saved), 1.0F);
        line->RefreshProgressText(ObjectiveProgressText(saved, 1));
    }
}

// Returns a copy, which lets coroutines keep the icon addresses across suspensions. Without a
// database or decoration configuration the addresses are default ones, and lines are still
// created.
ObjectiveVisuals ExpeditionObjectivesWidget::Visuals() const {
    if (const auto database = configsService_->Database();
        database && database->decorationConfig.Get()) {
        return database->decorationConfig.Get()->objectiveVisuals;
    }
    return {};
}

bool ExpeditionObjectivesWidget::InBossFight() const {
    return zonesFacade_->GetCurrentType() == ExpeditionType::BossFight;
}

}  // namespace game
