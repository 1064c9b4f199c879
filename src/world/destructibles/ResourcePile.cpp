/*
 * Runs a two-state machine on one optional string: while taken_ is empty the pile offers its
 * reward, and while it holds a start time the pile hides and waits. Process restores that string
 * from the map save if nothing has yet, then runs the offering or the waiting half. FinishAction
 * moves from offer to wait by saving an entry and giving the resource, and ProcessTaken moves back
 * by erasing the entry after the wait. The saved entry and taken_ change together, so a reload
 * resumes the same wait.
 */
#include "world/destructibles/ResourcePile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/format/DateTime.h"
#include "engine/scene/Transform.h"
#include "engine/schema/ValueTypeSchemas.h"
#include "foundation/contracts/economy/IResourcePileFloatingInfo.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/Async.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/MapSaveData.h"
#include "persistence/records/Resource.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/world/WorldDialog.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

// An entry without a building id belongs to no pile, so it is neither restored, restarted nor
// erased here.
bool OfPile(const ActionData& entry, const std::string& id) {
    return entry.buildingId.has_value() && *entry.buildingId == id;
}

}  // namespace

void ResourcePile::Describe(engine::Schema<ResourcePile>& s) {
    s.Implements<BuildingBehaviour>();
    // Id is inherited, so its member pointer has the base class's type; the cast makes it a
    // pointer to a member of ResourcePile like the other fields.
    s.Field("Id", static_cast<std::string ResourcePile::*>(&ResourcePile::Id));
    s.Field("floatingInfoOrigin", &ResourcePile::floatingInfoOrigin);
    s.Field("resourceConfig", &ResourcePile::resourceConfig);
    s.Field("resourceRewardAmount", &ResourcePile::resourceRewardAmount).AtLeast(0);
    s.Field("model", &ResourcePile::model);
    s.Field("respawnTime", &ResourcePile::respawnTime).AtLeast(0);
    s.Field("proximityTrigger", &ResourcePile::proximityTrigger);
}

void ResourcePile::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ResourcePile::Construct);
}

void ResourcePile::Construct(ISaveDataService& saveDataService, IInventory& inventoryService,
                             IVantrelWrapper& vantrel, IUIManager& uiManager) {
    saveDataService_ = &saveDataService;
    inventoryService_ = &inventoryService;
    vantrel_ = &vantrel;
    uiManager_ = &uiManager;
}

void ResourcePile::Awake() {
    // Checked once here; the flag is never cleared, and ProcessOffer reads it each frame instead
    // of looking the key up again.
    if (ResourceKey().empty()) {
        warnedNoResource_ = true;
        engine::log::Error("[ResourcePile] " + gameObject()->Name() +
                           " names no resource; it stays hidden");
    }
}

void ResourcePile::Init(MapChunk&) {
    Restore();
}

void ResourcePile::Restore() {
    restored_ = true;
    // Restore can run from Init as well as from Process, so the old state is dropped first and the
    // save alone decides.
    taken_.reset();
    if (saveDataService_ == nullptr || Id.empty()) {
        return;
    }
    const std::vector<ActionData>& entries = saveDataService_->GetCurrentMapData().resourcePileData;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const ActionData& e) { return OfPile(e, Id); });
    // The first matching entry wins. One without a start time yields an empty string rather than
    // an empty optional, so the pile still counts as taken and ProcessTaken deals with a start it
    // cannot parse.
    if (entry != entries.end()) {
        taken_ = entry->startTime.value_or(std::string());
    }
}

std::optional<std::string> ResourcePile::GetProgressStartTime() const {
    return taken_;
}

bool ResourcePile::PlayerInside() const {
    const PlayerProximityTrigger* trigger = proximityTrigger.Get();
    // A pile without a trigger counts as having nobody near, so its offer is not shown.
    return trigger != nullptr && trigger->PlayerInActivatedTrigger();
}

std::string ResourcePile::GetDebugName() const {
    return "Resource Pile of " + ResourceKey();
}

std::string ResourcePile::ResourceKey() const {
    const ResourceConfig* config = resourceConfig.Get();
    return config != nullptr ? config->Key() : std::string();
}

void ResourcePile::ShowModel(bool shown) {
    if (engine::GameObject* visible = model.Get()) {
        visible->SetActive(shown);
    }
}

void ResourcePile::Process() {
    // Covers a first frame that comes before Init: a saved taking must be known before the offer
    // can appear.
    if (!restored_) {
        Restore();
    }
    if (taken_) {
        ProcessTaken();
    } else {
        ProcessOffer();
    }
}

// Relies on saveDataService_ being set whenever taken_ holds a value: Restore and FinishAction
// both return before filling it when the service is missing.
void ResourcePile::ProcessTaken() {
    ShowModel(false);
    TimeHelper& time = Helper::Time();
    if (!engine::DateTime::ParseExact(*taken_, TimeHelper::DATE_PATTERN)) {
        // The helper logs the unreadable start and counts from now; kept as now, the pile
        // comes back a whole wait later instead of logging every frame and never coming back.
        time.GetParsedDateTime(*taken_);
        const std::string now = time.GetFormattedDateTimeNow();
        // Every entry of this pile gets the new start, so whichever one Restore finds after a
        // reload gives the same wait.
        for (ActionData& entry : saveDataService_->GetCurrentMapData().resourcePileData) {
            if (OfPile(entry, Id)) {
                entry.startTime = now;
            }
        }
        taken_ = now;
    }
    // A start after now counts as none elapsed.
    if (std::max(time.TimePassedSince(*taken_), 0) <= respawnTime) {
        // The wait must be exceeded, not just met: with a respawnTime of 60 the pile is still away
        // at 60 elapsed seconds and comes back at 61.
        return;
    }
    // All entries of the pile go, so a later Restore cannot find an old one and hide it again. The
    // model stays hidden until the next Process reaches ProcessOffer.
    std::vector<ActionData>& entries = saveDataService_->GetCurrentMapData().resourcePileData;
    std::erase_if(entries, [&](const ActionData& e) { return OfPile(e, Id); });
    taken_.reset();
}

void ResourcePile::ProcessOffer() {
    // Asked anew each frame, so the model and the offer go away as soon as no advertisement is
    // ready and return when one is.
    const bool available = !warnedNoResource_ && vantrel_ != nullptr &&
                           vantrel_->RewardedAvailable(kRewardedPlacement);
    ShowModel(available);
    if (!available || !PlayerInside()) {
        DetachOffer();
        return;
    }
    // The offer is already up. If its object has been destroyed meanwhile, the reference reads
    // null and a new offer is requested below.
    if (floatingInfoObject_.Get() != nullptr) {
        return;
    }
    WorldDialog* dialog = uiManager_ != nullptr ? uiManager_->GetDialog<WorldDialog>() : nullptr;
    floatingInfo_ = dialog != nullptr ? dialog->ShowResourcePileInfo(*this) : nullptr;
    // The plain interface pointer cannot tell when its object dies, so the component behind it is
    // watched as well. With no dialog or no offer this stays null and the next frame tries again.
    floatingInfoObject_ = dynamic_cast<engine::Component*>(floatingInfo_);
}

void ResourcePile::DetachOffer() {
    // The pointer is cleared before Detach runs, and Detach is called only while the watched
    // component still exists, since otherwise the pointer could dangle. With no offer up the call
    // does nothing, which matters because ProcessOffer makes it every frame the player is away.
    IResourcePileFloatingInfo* offer = std::exchange(floatingInfo_, nullptr);
    if (floatingInfoObject_.Get() != nullptr && offer != nullptr) {
        offer->Detach();
    }
    floatingInfoObject_.Reset();
}

void ResourcePile::FinishAction() {
    if (saveDataService_ == nullptr || inventoryService_ == nullptr) {
        engine::log::Error("[ResourcePile] " + gameObject()->Name() + " is not constructed");
        return;
    }
    // One time string serves both the saved entry and taken_, so the wait is the same with or
    // without a reload.
    const std::string now = Helper::Time().GetFormattedDateTimeNow();
    ActionData entry;
    entry.buildingId = Id;
    entry.startTime = now;
    saveDataService_->GetCurrentMapData().resourcePileData.push_back(entry);
    taken_ = now;
    restored_ = true;
    // The taking is already recorded at this point, so an unknown resource is only logged: the
    // pile still goes away and waits.
    if (Resource* resource = inventoryService_->GetResource(ResourceKey())) {
        resource->Add(resourceRewardAmount, kRewardSource);
    } else {
        engine::log::Error("[ResourcePile] " + gameObject()->Name() +
                           ": the inventory knows no \"" + ResourceKey() + "\"; nothing given");
    }
    // The offer has to be closed here, because from the next frame on ProcessTaken runs, and it
    // does not detach it.
    DetachOffer();
    FlyIcons();
    ShowModel(false);
}

void ResourcePile::FlyIcons() {
    const std::string key = ResourceKey();
    const engine::Vector3 from = transform()->Position();
    // Icon i starts i * 0.05 seconds from now: the first at 0, the eighth at 0.35, landing after
    // its 0.5 second flight at 0.85. Position and key are copied up front, while the pile itself
    // is held by a reference that is checked when the delay ends.
    for (int i = 0; i < kFlyingIcons; ++i) {
        // Presentation only: the amount was given already.
        Async::Delay(static_cast<float>(i) * kIconInterval, [self = engine::Ref<ResourcePile>(this),
                                                             from, key] {
            ResourcePile* pile = self.Get();
            IUIManager* ui = pile != nullptr ? pile->uiManager_ : nullptr;
            if (GameplayDialog* hud = ui != nullptr ? ui->GetDialog<GameplayDialog>() : nullptr) {
                hud->MoveCurrencyWorldToUIPos(from, key, 1.0F, nullptr, kIconFlight);
            }
        });
    }
}

}  // namespace game
