/*
 * Makes UI elements from templates that the asset service loads by address. The public calls
 * mostly forward to one of two paths: CreateFree for an element without a parent, or CreateUnder,
 * which ends in PlaceUnder and sets the anchored position. Zone levels, circuit boards and dialogs
 * have coroutines of their own because they choose a template or look up the component at run
 * time. Loading suspends, so parents and NPCs are held through engine::Ref and checked again
 * before use. Failures reach the caller as exceptions from the awaited task, except a missing
 * rectangle, which is only logged.
 */
#include "flow/factories/UiFactory.h"

#include <array>
#include <string_view>
#include <vector>

#include "economy/EconomyUiElements.h"
#include "economy/producers/SmallProduceDialog.h"
#include "economy/trading/Trader.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "expeditions/ExpeditionUiElements.h"
#include "expeditions/map/ExpeditionMapAreaInfoWidget.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "expeditions/map/levels/ExpeditionLevelObjectiveWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"
#include "foundation/utils/Constants.h"
#include "hub/HubUiElements.h"
#include "hub/MapMarkers.h"
#include "hub/MapStaticNpcInfo.h"
#include "hub/MapTraderInfo.h"
#include "hub/maps/MapInterestPointCamp.h"
#include "hub/maps/MapInterestPointGates.h"
#include "hub/maps/MapInterestPointProduce.h"
#include "hub/maps/MapInterestPointRepairableBuilding.h"
#include "hub/maps/MapResourceConverter.h"
#include "hub/maps/MapResourceInfoWidget.h"
#include "items/EnhancerFloatingExpandingWidget.h"
#include "minigames/games/circuit/CircuitBoardTemplate.h"
#include "minigames/games/circuit/PieceRotatingMinigameWidget.h"
#include "shop/merchant/MerchantFloatingExpandingWidget.h"
#include "shop/paid/GetResourcesForGemsWidget.h"
#include "shop/paid/SkipProgressForGemsWidget.h"
#include "ui/core/Dialog.h"
#include "ui/widgets/ItemWidget.h"

namespace game {
namespace {

using Ui = Constants::Prefabs::UI;

// In this order, then the two labels.
constexpr std::array<std::string_view, 14> WarmUpAddresses = {
    Ui::SkipProgressForGemsWidget,
    Ui::ItemWidget,
    Ui::EncounterZoneLevelWidget,
    Ui::ExpeditionZoneLevelWidget,
    Ui::MapPlayerIcon,
    Ui::StaticNpcInfo,
    Ui::MapTraderInfo,
    Ui::MapRepairableBuilding,
    Ui::MapResourceConverter,
    Ui::MapResourceInfoWidget,
    Ui::MapInterestPointCamp,
    Ui::MapInterestPointProduce,
    Ui::RaceEventDialog,
    Ui::SkinsDialog,
};

// Takes the task by value so that the coroutine's frame owns it until the load ends.
template <typename T>
engine::Task<void> IgnoreOutcome(engine::Task<T> load) {
    // Catches everything, cancellation included, so nothing is thrown into a task that nobody
    // awaits.
    try {
        co_await load;
    } catch (...) {
        // A background load that failed is retried by whoever needs the template.
    }
}

// Turns a null result into an exception, so code after it can use the element unchecked. The error
// names both the type asked for and the address, since the same template may be asked for as
// another type.
template <typename T>
T* Made(T* created, const std::string& address) {
    if (created == nullptr) {
        throw UiCreationError("[UiFactory] No " + engine::ShortName(engine::TypeName<T>()) +
                              " could be made from \"" + address + "\"");
    }
    return created;
}

// Tells "no parent wanted" from "parent lost". A null `given` passes the check, a live parent is
// returned, and a parent that was given but has gone since throws. `given` is only compared with
// null, because after the load it may point to a destroyed object.
engine::Transform* LiveParent(engine::Transform* given, const engine::Ref<engine::Transform>& kept,
                              const std::string& address) {
    if (given != nullptr && !kept) {
        throw UiCreationError("[UiFactory] The parent for \"" + address +
                              "\" was destroyed while it loaded");
    }
    return kept.Get();
}

void SetAnchored(engine::RectTransform* rect, const engine::Vector3& position,
                 const std::string& address) {
    // A missing rectangle does not fail the creation: the element stays where it was instantiated
    // and the caller still receives it.
    if (rect == nullptr) {
        engine::log::Error("[UiFactory] The element from \"" + address + "\" has no rectangle");
        return;
    }
    // Depth is dropped here: a position of (12, 40, 5) anchors at (12, 40).
    rect->SetAnchoredPosition({position.x, position.y});
}

// An NPC that went away while its marker loaded leaves nothing to set up: the marker goes.
template <typename Npc>
Npc* LiveNpc(const engine::Ref<Npc>& kept, engine::Component& marker) {
    if (!kept) {
        marker.gameObject()->Destroy();
        throw UiCreationError("[UiFactory] The NPC of " + marker.Name() +
                              " was destroyed while its marker loaded");
    }
    return kept.Get();
}

// Keeps the boards that can be played and have the wanted type, in the order given. Without a
// piece count each size qualifies; with 9, only boards whose info says 9 pieces do. The result
// shares ownership of the templates and may be empty.
std::vector<std::shared_ptr<const engine::Template>> MatchingBoards(
    const std::vector<std::shared_ptr<const engine::Template>>& boards,
    PieceRotatingMinigameType type, std::optional<int> piecesCount) {
    std::vector<std::shared_ptr<const engine::Template>> matching;
    for (const std::shared_ptr<const engine::Template>& board : boards) {
        // Must come before the read below, which dereferences the pointer.
        if (board == nullptr) {
            continue;
        }
        // An empty result means the template gives no board info; such a template is left out
        // without an error.
        const std::optional<CircuitBoardTemplate> info = CircuitBoardTemplate::Read(*board);
        if (info && info->Playable() && info->minigameType == type &&
            (!piecesCount || info->piecesCount == *piecesCount)) {
            matching.push_back(board);
        }
    }
    return matching;
}

// The count appears only if one was asked for, so the log shows whether the type alone or the pair
// found no match.
std::string NoBoardMessage(PieceRotatingMinigameType type, std::optional<int> piecesCount) {
    std::string message = "No minigame found for type " + EnumText(type);
    if (piecesCount) {
        message += " with pieces count " + std::to_string(*piecesCount);
    }
    return message;
}

}  // namespace

void UiFactory::WarmUp() {
    // Templates the catalog does not hold yet are named in one line instead of failing a load
    // each; whoever needs one later gets the load's own error.
    std::string missing;
    for (std::string_view address : WarmUpAddresses) {
        if (!assets_.Contains(address)) {
            // The separator is added only from the second name on, so two missing addresses read
            // as "first, second".
            missing += (missing.empty() ? "" : ", ") + std::string(address);
            continue;
        }
        // The wrapper has to sit inside Forget(), so that a failed load ends in its catch block.
        IgnoreOutcome(assets_.LoadAsync<const engine::Template>(std::string(address))).Forget();
    }
    // Labels stand for groups of templates and are requested without the Contains check made for
    // single addresses.
    for (std::string_view label : {Ui::CircuitBoardLabel, Ui::OfferDialogLabel}) {
        IgnoreOutcome(assets_.GetAssetsAsync<const engine::Template>(std::string(label))).Forget();
    }
    if (!missing.empty()) {
        engine::log::Warning("[UiFactory] Not in the catalog, so not loaded ahead: " + missing);
    }
}

// The address is taken by value because the coroutine needs it after the await for its error text,
// when a caller's string could be gone.
engine::Task<UiFactory::Prefab> UiFactory::LoadTemplate(std::string address,
                                                        engine::CancellationToken token) {
    // The common category is what keeps the template loaded for later calls and scenes.
    Prefab prefab = co_await assets_.LoadAsync<const engine::Template>(
        address, IAssets::kCommonCategory, std::move(token));
    // A load may also end without an exception and without a template; throwing here lets callers
    // dereference the result.
    if (prefab == nullptr) {
        throw UiCreationError("[UiFactory] \"" + address + "\" holds no template");
    }
    co_return prefab;
}

template <typename T>
engine::Task<T*> UiFactory::CreateFree(std::string address) {
    // Passes a copy of the address, since the original is still needed for the error text below.
    const Prefab prefab = co_await LoadTemplate(address);
    co_return Made(assets_.Instantiate<T>(*prefab), address);
}

// Does not suspend, so the parent cannot go away between the check and the copy through another
// task resuming here. LiveParent runs as an argument of Instantiate, so a lost parent throws
// before any copy exists.
template <typename T, UiFactory::Anchoring anchoring>
T* UiFactory::PlaceUnder(const Prefab& prefab, const std::string& address, Parent parent,
                         const engine::Ref<engine::Transform>& kept, engine::Vector3 position) {
    T* created =
        Made(assets_.Instantiate<T>(*prefab, position, LiveParent(parent, kept, address)), address);
    // Decided at compile time: only types placed by field need a rectTransform member. The same
    // position serves twice, first for the instantiation and then as the anchored position.
    if constexpr (anchoring == Anchoring::ByField) {
        SetAnchored(created->rectTransform.Get(), position, address);
    } else if constexpr (anchoring == Anchoring::ByOwnRect) {
        // The cast gives null for an object with a plain transform, which SetAnchored logs.
        SetAnchored(dynamic_cast<engine::RectTransform*>(created->transform()), position, address);
    }
    return created;
}

template <typename T, UiFactory::Anchoring anchoring>
engine::Task<T*> UiFactory::CreateUnder(std::string address, Parent parent,
                                        engine::Vector3 position) {
    // Has to be taken before the await, while the parent is known to be alive; a reference made
    // afterwards could not tell that it had been destroyed.
    const engine::Ref<engine::Transform> kept(parent);
    const Prefab prefab = co_await LoadTemplate(address);
    co_return PlaceUnder<T, anchoring>(prefab, address, parent, kept, position);
}

// Like the other forwarding calls, this is no coroutine: it returns the task of CreateUnder, which
// owns its copy of the address. Parent and position are passed through unchanged.
engine::Task<MapResourceConverter*> UiFactory::CreateMapResourceConverter(
    Parent parent, engine::Vector3 position) {
    return CreateUnder<MapResourceConverter, Anchoring::ByField>(
        std::string(Ui::MapResourceConverter), parent, position);
}

engine::Task<MapResourceInfoWidget*> UiFactory::CreateMapResourceInfoWidget(
    Parent parent, engine::Vector3 position) {
    return CreateUnder<MapResourceInfoWidget, Anchoring::ByField>(
        std::string(Ui::MapResourceInfoWidget), parent, position);
}

engine::Task<MapPlayerIcon*> UiFactory::CreateMapPlayerIcon(Parent parent,
                                                            engine::Vector3 position) {
    return CreateUnder<MapPlayerIcon, Anchoring::ByField>(std::string(Ui::MapPlayerIcon), parent,
                                                          position);
}

// The gates are not among the warm-up addresses, so the first call may have to wait for the load.
engine::Task<MapInterestPointGates*> UiFactory::CreateMapInterestPointGates(
    Parent parent, engine::Vector3 position) {
    return CreateUnder<MapInterestPointGates, Anchoring::ByField>(
        std::string(Ui::MapInterestPointGates), parent, position);
}

engine::Task<MapInterestPointCamp*> UiFactory::CreateMapInterestPointCamp(
    Parent parent, engine::Vector3 position) {
    return CreateUnder<MapInterestPointCamp, Anchoring::ByField>(
        std::string(Ui::MapInterestPointCamp), parent, position);
}

engine::Task<MapInterestPointRepairableBuilding*> UiFactory::CreateMapRepairableBuilding(
    Parent parent, engine::Vector3 position) {
    return CreateUnder<MapInterestPointRepairableBuilding, Anchoring::ByField>(
        std::string(Ui::MapRepairableBuilding), parent, position);
}

engine::Task<MapInterestPointProduce*> UiFactory::CreateMapInterestPointProduce(
    Parent parent, engine::Vector3 position) {
    return CreateUnder<MapInterestPointProduce, Anchoring::ByField>(
        std::string(Ui::MapInterestPointProduce), parent, position);
}

engine::Task<ExpeditionZoneLevelWidget*> UiFactory::CreateExpeditionZoneLevel(
    Parent parent, ExpeditionType expeditionType, engine::Vector3 position) {
    // Two awaits follow, and the parent may go away during either; the one check in PlaceUnder
    // covers both.
    const engine::Ref<engine::Transform> kept(parent);
    // Both are loaded on every call, the encounter template first.
    const std::string encounterAddress(Ui::EncounterZoneLevelWidget);
    const std::string expeditionAddress(Ui::ExpeditionZoneLevelWidget);
    // The loads run one after the other, and a failure of either fails the call, even if the other
    // template is the one needed.
    const Prefab encounter = co_await LoadTemplate(encounterAddress);
    const Prefab expedition = co_await LoadTemplate(expeditionAddress);
    // Any type other than Expedition takes the encounter template. The address is chosen by the
    // same flag as the template so that an error names the right one.
    const bool isExpedition = expeditionType == ExpeditionType::Expedition;
    co_return PlaceUnder<ExpeditionZoneLevelWidget, Anchoring::ByField>(
        isExpedition ? expedition : encounter, isExpedition ? expeditionAddress : encounterAddress,
        parent, kept, position);
}

// The method has the same name as the widget class, so inside UiFactory the type must be written
// with game:: in front.
engine::Task<game::ExpeditionLevelObjectiveWidget*> UiFactory::ExpeditionLevelObjectiveWidget(
    Parent parent, engine::Vector3 position) {
    return CreateUnder<game::ExpeditionLevelObjectiveWidget, Anchoring::ByField>(
        std::string(Ui::ExpeditionLevelObjectiveWidget), parent, position);
}

engine::Task<ExpeditionSingleObjectiveWidget*> UiFactory::CreateExpeditionSingleObjectiveWidget(
    Parent objectivesHolder, engine::Vector3 position) {
    return CreateUnder<ExpeditionSingleObjectiveWidget, Anchoring::ByField>(
        std::string(Ui::ExpeditionObjectiveWidget), objectivesHolder, position);
}

// The calls without a parent leave placing to the caller: the copy keeps its template's position
// and belongs to no parent until it is attached.
engine::Task<ExpeditionMapZoneWidget*> UiFactory::CreateExpeditionMapZoneWidget() {
    return CreateFree<ExpeditionMapZoneWidget>(std::string(Ui::ExpeditionMapZoneWidget));
}

engine::Task<ExpeditionMapAreaInfoWidget*> UiFactory::CreateExpeditionMapAreaInfoWidget() {
    return CreateFree<ExpeditionMapAreaInfoWidget>(std::string(Ui::ExpeditionMapAreaInfoWidget));
}

engine::Task<ExpeditionMapHubWidget*> UiFactory::CreateExpeditionMapHubWidget() {
    return CreateFree<ExpeditionMapHubWidget>(std::string(Ui::ExpeditionMapHubWidget));
}

engine::Task<TraderOfferWidget*> UiFactory::CreateTraderOfferWidget() {
    return CreateFree<TraderOfferWidget>(std::string(Ui::TraderOfferItemWidget));
}

engine::Task<TrainOfferWidget*> UiFactory::CreateTrainOfferWidget() {
    return CreateFree<TrainOfferWidget>(std::string(Ui::TrainOfferItemWidget));
}

engine::Task<SmallProduceDialog*> UiFactory::CreateSmallProduceDialog() {
    return CreateFree<SmallProduceDialog>(std::string(Ui::SmallProduceDialog));
}

// Anchored through the object's own transform, so this widget class needs no rectTransform field,
// unlike the map elements above.
engine::Task<GetResourcesForGemsWidget*> UiFactory::CreateGetResourcesForGemsWidget(
    Parent parent, engine::Vector3 position) {
    return CreateUnder<GetResourcesForGemsWidget, Anchoring::ByOwnRect>(
        std::string(Ui::GetResourcesForGemsWidget), parent, position);
}

engine::Task<SkipProgressForGemsWidget*> UiFactory::CreateSkipProgressForGemsWidget(
    Parent parent, engine::Vector3 position) {
    return CreateUnder<SkipProgressForGemsWidget, Anchoring::ByOwnRect>(
        std::string(Ui::SkipProgressForGemsWidget), parent, position);
}

engine::Task<GarageObjectiveWidget*> UiFactory::CreateGarageObjectiveWidget() {
    return CreateFree<GarageObjectiveWidget>(std::string(Ui::GarageObjectiveWidget));
}

engine::Task<MapStaticNpcInfo*> UiFactory::CreateMapStaticNpcInfo(StaticNpc& npc, Parent parent,
                                                                  engine::Vector2 position) {
    // The `npc` reference may dangle once the load has suspended, so only this tracked reference
    // is used after the await.
    const engine::Ref<StaticNpc> kept(&npc);
    MapStaticNpcInfo* marker = co_await CreateUnder<MapStaticNpcInfo, Anchoring::ByField>(
        std::string(Ui::StaticNpcInfo), parent, engine::Vector3(position.x, position.y, 0.0f));
    // Setup comes last, on a marker that is already placed and anchored. If the NPC has gone,
    // LiveNpc destroys the marker and throws, so no marker without an owner stays on the map.
    marker->Setup(*LiveNpc(kept, *marker));
    co_return marker;
}

engine::Task<MapTraderInfo*> UiFactory::CreateMapTraderInfo(Trader& trader, Parent parent,
                                                            engine::Vector3 position) {
    // Same rule as for static NPCs: the trader is reached only through this reference after the
    // await.
    const engine::Ref<Trader> kept(&trader);
    MapTraderInfo* marker = co_await CreateUnder<MapTraderInfo, Anchoring::ByField>(
        std::string(Ui::MapTraderInfo), parent, position);
    marker->Setup(*LiveNpc(kept, *marker));
    co_return marker;
}

// The position goes to the instantiation alone; no anchored position is set afterwards, so a
// template without a rectangle logs nothing here.
engine::Task<ItemWidget*> UiFactory::CreateItemWidget(Parent parent, engine::Vector3 position) {
    return CreateUnder<ItemWidget, Anchoring::AsItComes>(std::string(Ui::ItemWidget), parent,
                                                         position);
}

engine::Task<PieceRotatingMinigameWidget*> UiFactory::CreateRandomCircuitBoard(
    PieceRotatingMinigameType type) {
    // No count means boards of every size take part in the draw.
    return CreateCircuitBoard(type, std::nullopt);
}

engine::Task<PieceRotatingMinigameWidget*> UiFactory::CreateRandomCircuitBoard(
    PieceRotatingMinigameType type, int piecesCount) {
    return CreateCircuitBoard(type, piecesCount);
}

// Draws one board at random from those under the circuit board label that match. The boards are
// read and filtered anew on each call, and nothing remembers the last draw, so the same board can
// come up twice in a row.
engine::Task<PieceRotatingMinigameWidget*> UiFactory::CreateCircuitBoard(
    PieceRotatingMinigameType type, std::optional<int> piecesCount) {
    // Only logged: the search still runs with this type and ends in the exception below if no
    // board carries it.
    if (type == PieceRotatingMinigameType::Unknown) {
        engine::log::Error("Piece rotating minigame type is unknown");
    }
    const std::vector<Prefab> boards =
        co_await assets_.GetAssetsAsync<const engine::Template>(std::string(Ui::CircuitBoardLabel));
    const std::vector<Prefab> matching = MatchingBoards(boards, type, piecesCount);
    // Guards the draw below, which needs at least one board to index.
    if (matching.empty()) {
        const std::string message = NoBoardMessage(type, piecesCount);
        engine::log::Error(message);
        throw UiCreationError(message);
    }
    // The size is passed as the upper bound, so this relies on Range excluding it: three boards
    // must give 0, 1 or 2.
    const Prefab& chosen = matching[engine::Random::Range(0, static_cast<int>(matching.size()))];
    // Boards are found by label, not by address, so the error takes the template's own source as
    // its name.
    co_return Made(assets_.Instantiate<PieceRotatingMinigameWidget>(*chosen), chosen->Source());
}

// The dialog class is known only at run time, so the object is instantiated untyped and
// type.componentOf finds the dialog on it.
engine::Task<Dialog*> UiFactory::CreateDialog(DialogTypeId type, std::string address, Parent parent,
                                              engine::CancellationToken token) {
    const engine::Ref<engine::Transform> kept(parent);
    // The token reaches the load only: once loaded, the dialog is made.
    const Prefab prefab = co_await LoadTemplate(address, std::move(token));
    engine::GameObject* copy =
        assets_.Instantiate(*prefab, engine::Vector3::zero, LiveParent(parent, kept, address));
    // A failed copy and a type without a lookup function both end as null and share the error path
    // below.
    Dialog* dialog =
        copy != nullptr && type.componentOf != nullptr ? type.componentOf(*copy) : nullptr;
    if (dialog == nullptr) {
        if (copy != nullptr) {
            // The copy already hangs under the parent, so it is removed before the throw;
            // otherwise an object without its dialog would stay in the scene.
            copy->Destroy();
        }
        throw UiCreationError("[UiFactory] \"" + address + "\" holds no " + type.name);
    }
    // Runs after the null check because it dereferences the dialog. Zero puts the dialog's pivot
    // on its anchor, whatever offset the template had.
    SetAnchored(dynamic_cast<engine::RectTransform*>(dialog->transform()), engine::Vector3::zero,
                address);
    co_return dialog;
}

engine::Task<RadioStationFloatingExpandingWidget*>
UiFactory::CreateRadioStationFloatingInfoWidget() {
    return CreateFree<RadioStationFloatingExpandingWidget>(
        std::string(Ui::RadioStationFloatingInfoWidget));
}

// FloatingWidgetFactory has no case for this widget, so it is reached only by calling the UI
// factory directly.
engine::Task<TraderFloatingExpandingWidget*> UiFactory::CreateTraderFloatingInfoWidget() {
    return CreateFree<TraderFloatingExpandingWidget>(std::string(Ui::TraderFloatingInfoWidget));
}

engine::Task<MerchantFloatingExpandingWidget*> UiFactory::CreateMerchantFloatingInfoWidget() {
    return CreateFree<MerchantFloatingExpandingWidget>(std::string(Ui::MerchantFloatingInfoWidget));
}

engine::Task<MechanicFloatingExpandingWidget*> UiFactory::CreateMechanicFloatingInfoWidget() {
    return CreateFree<MechanicFloatingExpandingWidget>(std::string(Ui::MechanicFloatingInfoWidget));
}

// The names cross over here: the class ends in InfoWidget and its address constant in
// ExpandingWidget, the reverse of the neighbouring calls.
engine::Task<ScavengerFloatingInfoWidget*> UiFactory::CreateScavengerFloatingInfoWidget() {
    return CreateFree<ScavengerFloatingInfoWidget>(
        std::string(Ui::ScavengerFloatingExpandingWidget));
}

engine::Task<CourierFloatingExpandingWidget*> UiFactory::CreateCourierFloatingInfoWidget() {
    return CreateFree<CourierFloatingExpandingWidget>(std::string(Ui::CourierFloatingInfoWidget));
}

engine::Task<EnhancerFloatingExpandingWidget*> UiFactory::CreateEnhancerFloatingInfoWidget() {
    return CreateFree<EnhancerFloatingExpandingWidget>(std::string(Ui::EnhancerFloatingInfoWidget));
}

engine::Task<ScientistFloatingExpandingWidget*> UiFactory::CreateScientistFloatingInfoWidget() {
    return CreateFree<ScientistFloatingExpandingWidget>(
        std::string(Ui::ScientistFloatingInfoWidget));
}

}  // namespace game
