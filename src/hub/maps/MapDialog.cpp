/*
 * Opens a zoomable picture of the current location and pins widgets on it for buildings, gates,
 * produce, characters and the player. BeforeOpen takes the picture, then starts SetUpAndPause,
 * which fills the widget lists concurrently and pauses the game once they are done; BeforeClose
 * resumes it. Each opening has its own number, so loads still running from an earlier opening can
 * notice that they are outdated and discard their result. Zoom comes from the buttons, the pinch
 * gesture, the slider or the opening tween, and reaches the content through SetMapScale. World
 * positions become picture positions in GetUIPosition, which depends on the screenshot camera.
 */
#include "hub/maps/MapDialog.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>

#include "assets/factories/IUiFactory.h"
#include "config/records/TradeOffers.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/producers/Produce.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/Trader.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/WhenAll.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/StaticNpc.h"
#include "foundation/contracts/minigames/Gates.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/world/IMap.h"
#include "hub/MapMarkers.h"
#include "hub/MapStaticNpcInfo.h"
#include "hub/MapTraderInfo.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/ResourceConverterBehaviour.h"
#include "hub/maps/MapInterestPointCamp.h"
#include "hub/maps/MapInterestPointGates.h"
#include "hub/maps/MapInterestPointProduce.h"
#include "hub/maps/MapInterestPointRepairableBuilding.h"
#include "hub/maps/MapResourceConverter.h"
#include "ui/controls/PinchScrollRect.h"
#include "ui/core/Button.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/map/MapChunk.h"
#include "world/services/IScreenshotMaker.h"

namespace game {

void MapDialog::Describe(engine::Schema<MapDialog>& s) {
    // The cast gives the schema a pointer to a member of MapDialog even where the field is
    // declared in a base class, whose type would otherwise be deduced.
    s.Field("closeButton", static_cast<engine::Ref<Button> MapDialog::*>(&MapDialog::closeButton));
    s.Field("closeButtonSecondary", &MapDialog::closeButtonSecondary);
    s.Field("zoomInButton", &MapDialog::zoomInButton);
    s.Field("zoomOutButton", &MapDialog::zoomOutButton);
    s.Field("scrollRect", &MapDialog::scrollRect);
    s.Field("content", &MapDialog::content);
    s.Field("zoomPivot", &MapDialog::zoomPivot);
    s.Field("mapNameText", &MapDialog::mapNameText);
    s.Field("mapImage", &MapDialog::mapImage);
    s.Field("zoomSlider", &MapDialog::zoomSlider);
    s.Field("zoomMaxSteps", &MapDialog::zoomMaxSteps);
    s.Field("minZoom", &MapDialog::minZoom);
    s.Field("maxZoom", &MapDialog::maxZoom);
}

void MapDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MapDialog::Construct);
}

void MapDialog::Construct(std::vector<IScreenshotMaker*> screenshotMakers, IUiFactory& uiFactory,
                          ITimeService& timeService, ITradeService& tradeService,
                          ILocalizationService& localization, IMap& map,
                          IPlayerGameplayFacade& playerGameplay) {
    // An empty list is accepted and leaves the pointer null: TakePicture then only logs, and
    // SetUpAndPause places no widgets.
    screenshotMaker_ = screenshotMakers.empty() ? nullptr : screenshotMakers.front();
    uiFactory_ = &uiFactory;
    timeService_ = &timeService;
    tradeService_ = &tradeService;
    localization_ = &localization;
    map_ = &map;
    playerGameplay_ = &playerGameplay;
}

namespace {

// Every element a chunk lists, of the concrete kind, from the unlocked chunks in order.
template <typename Element, typename Listed, typename List>
std::vector<engine::Ref<Element>> FromUnlockedChunks(const IMap* map, List list, bool activeOnly) {
    std::vector<engine::Ref<Element>> found;
    if (map == nullptr) {
        return found;
    }
    for (const MapChunk* chunk : map->MapChunks()) {
        if (chunk == nullptr || !chunk->Unlocked()) {
            continue;
        }
        for (Listed* listed : list(*chunk)) {
            // Chunks list their elements by a broader type, so the cast picks out the concrete
            // kind; null entries and other kinds drop out here.
            auto* element = dynamic_cast<Element*>(listed);
            // With activeOnly, an element whose object is inactive in the hierarchy gets no
            // widget.
            if (element != nullptr && (!activeOnly || element->gameObject()->ActiveInHierarchy())) {
                found.emplace_back(element);
            }
        }
    }
    return found;
}

// A widget whose template does not load is left out; the rest of the map still opens.
void LogLeftOut(const std::exception& error) {
    engine::log::Error(std::string("[MapDialog] a map widget is left out: ") + error.what());
}

engine::Task<MapStaticNpcInfo*> AsStaticNpcInfo(engine::Task<MapTraderInfo*> made) {
    // A task of a derived pointer does not convert to a task of the base pointer, so this awaits
    // the first and lets the pointer itself convert.
    co_return co_await made;
}

template <typename W>
void DestroyAll(std::vector<engine::Ref<W>>& widgets) {
    for (const engine::Ref<W>& widget : widgets) {
        // A widget already destroyed elsewhere reads as null and is skipped; the list is emptied
        // either way.
        if (W* live = widget.Get()) {
            live->gameObject()->Destroy();
        }
    }
    widgets.clear();
}

}  // namespace

void MapDialog::OnEnable() {
    // Starting from an empty bag keeps a repeated enable from subscribing a handler twice, which
    // would make one click step the zoom twice. Every control is optional.
    controls_.Clear();
    if (Button* close = closeButtonSecondary.Get()) {
        controls_.Add(close->OnClick, [this] { Close(); });
    }
    if (Button* in = zoomInButton.Get()) {
        controls_.Add(in->OnClick, [this] { StepIncreaseZoom(); });
    }
    if (Button* out = zoomOutButton.Get()) {
        controls_.Add(out->OnClick, [this] { StepDecreaseZoom(); });
    }
    if (PinchScrollRect* scroll = scrollRect.Get()) {
        controls_.Add(scroll->OnZoomDeltaChanged,
                      [this](float delta) { OnZoomDeltaChanged(delta); });
    }
    if (engine::Slider* slider = zoomSlider.Get()) {
        controls_.Add(slider->OnValueChanged, [this](float value) { OnZoomValueChanged(value); });
    }
    PlayZoomAnimation();
}

void MapDialog::OnDisable() {
    // Once disabled, the dialog hears no control and neither tween goes on changing the zoom.
    controls_.Clear();
    zoomTween_.Kill();
    openZoomTween_.Kill();
}

void MapDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    DisplayLockedChunkOverlays(true);
    TakePicture();
    // The overlays show in the picture only.
    DisplayLockedChunkOverlays(false);
    // The raised count becomes this opening's number, passed to every placing coroutine. Nothing
    // waits for the task here, so the dialog can open while its widgets are still loading.
    SetUpAndPause(++openCount_).Forget();
}

void MapDialog::DisplayLockedChunkOverlays(bool state) {
    if (map_ == nullptr) {
        return;
    }
    for (MapChunk* chunk : map_->MapChunks()) {
        if (chunk != nullptr) {
            chunk->DisplayLockedAreaOverlay(state);
        }
    }
}

engine::Task<void> MapDialog::SetUpAndPause(int open) {
    // Lives in the coroutine frame and tells after each await whether the dialog still exists. It
    // has to be tested before any member is touched, which is why it stands first in the
    // conditions below.
    const engine::Ref<MapDialog> alive(this);
    if (engine::Text* title = mapNameText.Get()) {
        title->SetText(localization_ != nullptr ? localization_->GetLocalizedString("MAP") : "MAP");
    }
    // Without the picture's camera no widget has a place.
    if (screenshotMaker_ != nullptr && screenshotMaker_->GetCamera() != nullptr &&
        uiFactory_ != nullptr) {
        // The seven setups run together, each filling its own list or the player's arrow, and this
        // resumes when all have finished.
        co_await engine::WhenAll(SetupCampInterestPoints(open), SetupGatesInterestPoints(open),
                                 SetupRepairableBuilding(open), SetupResourceConverters(open),
                                 SetupProduce(open), SetupStaticNpcInfo(open),
                                 SetupMapPlayerIcon(open));
        if (alive && IsCurrentOpen(open)) {
            // The player's arrow is not part of this sum.
            const std::size_t placed = campWidgets_.size() + repairableBuildingWidgets_.size() +
                                       resourceConverterWidgets_.size() + produceWidgets_.size() +
                                       staticNpcInfoWidgets_.size() + gatesWidgets_.size();
            engine::log::Info("[MapDialog] " + Name() + ": " + std::to_string(placed) +
                              " interest points placed");
        }
    }
    // The pause comes after the widgets are placed, and also when the scene has no camera to place
    // them with. An outdated opening leaves the pausing to the newer one.
    if (alive && IsCurrentOpen(open) && timeService_ != nullptr) {
        timeService_->PauseGame(0.0f);
    }
}

// Replaces the widgets in placed with one for each element still alive, made one after another by
// create and filled by setUp. The elements and both functions are taken by value, so they live in
// the coroutine frame across the awaits. The list is taken by reference and belongs to the dialog,
// so it may be used only while the dialog is alive.
template <typename W, typename Element>
engine::Task<void> MapDialog::PlaceWidgets(
    int open, std::vector<engine::Ref<W>>& placed, std::vector<engine::Ref<Element>> elements,
    std::function<engine::Task<W*>(Element&, engine::Transform*, engine::Vector3)> create,
    std::function<void(W&, Element&)> setUp) {
    const engine::Ref<MapDialog> alive(this);
    DestroyAll(placed);
    for (const engine::Ref<Element>& element : elements) {
        Element* target = element.Get();
        engine::RawImage* image = mapImage.Get();
        if (target == nullptr || image == nullptr) {
            continue;
        }
        // Read before the await, while the target is known to exist; the widget keeps this
        // position even if the element moves during the load.
        const engine::Vector2 at = GetUIPosition(*target->transform());
        W* widget = nullptr;
        try {
            widget = co_await create(*target, image->transform(), {at.x, at.y, 0.0f});
        } catch (const std::exception& error) {
            LogLeftOut(error);
        }
        // This check must come first after the await, since everything below reads the dialog or
        // its list.
        if (!alive) {
            co_return;
        }
        if (widget == nullptr) {
            continue;
        }
        // A newer opening has already emptied this list and is filling it, so a late widget would
        // appear twice on the map.
        if (!IsCurrentOpen(open)) {
            widget->gameObject()->Destroy();
            co_return;
        }
        // Looked up again because the element may have been destroyed during the await, which
        // would leave the earlier raw pointer dangling.
        Element* still = element.Get();
        if (still == nullptr) {
            widget->gameObject()->Destroy();  // its element went meanwhile
            continue;
        }
        setUp(*widget, *still);
        placed.emplace_back(widget);
    }
}

engine::Task<void> MapDialog::SetupCampInterestPoints(int open) {
    return PlaceWidgets<MapInterestPointCamp, CampBehaviour>(
        open, campWidgets_,
        FromUnlockedChunks<CampBehaviour, ICampBuilding>(
            map_, [](const MapChunk& chunk) { return chunk.CampBehaviours(); }, false),
        [this](CampBehaviour&, engine::Transform* parent, engine::Vector3 at) {
            return uiFactory_->CreateMapInterestPointCamp(parent, at);
        },
        [](MapInterestPointCamp& widget, CampBehaviour& camp) { widget.Setup(camp); });
}

engine::Task<void> MapDialog::SetupGatesInterestPoints(int open) {
    std::vector<engine::Ref<Gates>> gates;
    if (map_ != nullptr) {
        for (const MapChunk* chunk : map_->MapChunks()) {
            if (chunk == nullptr || !chunk->Unlocked()) {
                continue;
            }
            for (ResourceBehaviour* resource : chunk->GetResources()) {
                // Gates have no list of their own in a chunk; they are found by the Gates
                // component on the chunk's resources.
                if (Gates* marker =
                        resource != nullptr ? resource->GetComponent<Gates>() : nullptr) {
                    gates.emplace_back(marker);
                }
            }
        }
    }
    // Looked up once and captured by value below, because setUp runs after this function has
    // returned. A gate of level 3 reads "LEVEL 3" with the fallback word, and one without a
    // ResourceBehaviour shows 0.
    const std::string level = localization_ != nullptr ? localization_->GetLocalizedString("LEVEL")
                                                       : std::string("LEVEL");
    return PlaceWidgets<MapInterestPointGates, Gates>(
        open, gatesWidgets_, std::move(gates),
        [this](Gates&, engine::Transform* parent, engine::Vector3 at) {
            return uiFactory_->CreateMapInterestPointGates(parent, at);
        },
        [level](MapInterestPointGates& widget, Gates& marker) {
            const auto* resource = marker.GetComponent<ResourceBehaviour>();
            widget.SetInfoText(level + " " +
                               std::to_string(resource != nullptr ? resource->Level() : 0));
        });
}

engine::Task<void> MapDialog::SetupRepairableBuilding(int open) {
    std::vector<engine::Ref<RepairableBuildingBehaviour>> shown;
    for (const auto& building :
         FromUnlockedChunks<RepairableBuildingBehaviour, IRepairableBuilding>(
             map_, [](const MapChunk& chunk) { return chunk.RepairableBuildingBehaviours(); },
             false)) {
        // Each building decides for itself, at the moment of opening, whether it appears; a later
        // change shows on the next opening.
        if (building->CanBeShownInMap()) {
            shown.push_back(building);
        }
    }
    return PlaceWidgets<MapInterestPointRepairableBuilding, RepairableBuildingBehaviour>(
        open, repairableBuildingWidgets_, std::move(shown),
        [this](RepairableBuildingBehaviour&, engine::Transform* parent, engine::Vector3 at) {
            return uiFactory_->CreateMapRepairableBuilding(parent, at);
        },
        [](MapInterestPointRepairableBuilding& widget, RepairableBuildingBehaviour& building) {
            widget.Setup(building);
        });
}

engine::Task<void> MapDialog::SetupResourceConverters(int open) {
    return PlaceWidgets<MapResourceConverter, ResourceConverterBehaviour>(
        open, resourceConverterWidgets_,
        FromUnlockedChunks<ResourceConverterBehaviour, IResourceConverterBuilding>(
            map_, [](const MapChunk& chunk) { return chunk.ResourceConverters(); }, true),
        [this](ResourceConverterBehaviour&, engine::Transform* parent, engine::Vector3 at) {
            return uiFactory_->CreateMapResourceConverter(parent, at);
        },
        [](MapResourceConverter& widget, ResourceConverterBehaviour& behaviour) {
            if (ResourceConverter* converter = behaviour.Converter()) {
                widget.Setup(*converter);
            }
        });
}

engine::Task<void> MapDialog::SetupProduce(int open) {
    return PlaceWidgets<MapInterestPointProduce, Produce>(
        open, produceWidgets_,
        FromUnlockedChunks<Produce, IProduceSource>(
            map_, [](const MapChunk& chunk) { return chunk.GetProduces(); }, true),
        [this](Produce&, engine::Transform* parent, engine::Vector3 at) {
            return uiFactory_->CreateMapInterestPointProduce(parent, at);
        },
        [](MapInterestPointProduce& widget, Produce& produce) { widget.Setup(produce); });
}

engine::Task<void> MapDialog::SetupStaticNpcInfo(int open) {
    return PlaceWidgets<MapStaticNpcInfo, StaticNpc>(
        open, staticNpcInfoWidgets_,
        FromUnlockedChunks<StaticNpc, StaticNpc>(
            map_, [](const MapChunk& chunk) { return chunk.GetStaticNpcs(); }, false),
        [this](StaticNpc& npc, engine::Transform* parent,
               engine::Vector3 at) -> engine::Task<MapStaticNpcInfo*> {
            // The factory sets the marker up with its NPC.
            if (auto* trader = dynamic_cast<Trader*>(&npc)) {
                // A trader is a StaticNpc too, so it is tested for first and gets the
                // MapTraderInfo widget. The wrapper gives both branches the same task type.
                return AsStaticNpcInfo(uiFactory_->CreateMapTraderInfo(*trader, parent, at));
            }
            return uiFactory_->CreateMapStaticNpcInfo(npc, parent, {at.x, at.y});
        },
        [this](MapStaticNpcInfo& widget, StaticNpc&) {
            // The cast picks out the widgets made for traders; other characters have no trade
            // notification. The question is asked by trade type, not by character, so it does not
            // tell one trader from another.
            if (auto* trader = dynamic_cast<MapTraderInfo*>(&widget)) {
                trader->SetTradesNotificationActive(
                    tradeService_->CompletedTradesExist(TradeType::Trader));
            }
        });
}

engine::Task<void> MapDialog::SetupMapPlayerIcon(int open) {
    const engine::Ref<MapDialog> alive(this);
    engine::RawImage* image = mapImage.Get();
    if (PlayerTransform() == nullptr || image == nullptr) {
        co_return;
    }
    // Unlike the other widgets, the arrow is kept between openings: the first one creates it, and
    // later ones only move and turn it.
    if (!mapPlayerIcon_) {
        const engine::Vector2 at = GetUIPosition(*PlayerTransform());
        MapPlayerIcon* made = nullptr;
        try {
            made = co_await uiFactory_->CreateMapPlayerIcon(image->transform(), {at.x, at.y, 0.0f});
        } catch (const std::exception& error) {
            LogLeftOut(error);
        }
        if (made == nullptr) {
            co_return;
        }
        if (!alive || mapPlayerIcon_) {
            // The dialog went, or an earlier open's arrow came first.
            made->gameObject()->Destroy();
            co_return;
        }
        mapPlayerIcon_ = made;
    }
    // Fetched again because the player or the icon may have gone during the await. An outdated
    // opening stops here and leaves the arrow's placing to the current one.
    const engine::Transform* player = PlayerTransform();
    MapPlayerIcon* icon = mapPlayerIcon_.Get();
    if (!IsCurrentOpen(open) || player == nullptr || icon == nullptr) {
        co_return;
    }
    if (engine::RectTransform* rect = icon->rectTransform.Get()) {
        rect->SetAnchoredPosition(GetUIPosition(*player));
    }
    // On the top-down picture the arrow turns against the player's yaw.
    icon->transform()->SetLocalRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, -player->Rotation().EulerAngles().y));
}

engine::Transform* MapDialog::PlayerTransform() const {
    IDamageable* player = playerGameplay_ != nullptr ? playerGameplay_->GetPlayer() : nullptr;
    // Null when the facade, the player or its transform is missing; callers then skip the arrow or
    // the centering.
    return player != nullptr ? player->GetTransform() : nullptr;
}

void MapDialog::UpdateCenteringPlayer() {
    engine::RectTransform* scrolled = content.Get();
    const engine::Transform* player = PlayerTransform();
    if (scrolled == nullptr || player == nullptr) {
        return;
    }
    const engine::Vector2 at = GetUIPosition(*player);
    const engine::Vector3 scale = scrolled->LocalScale();
    // Shifts the content opposite to the player's position, which brings the player to the
    // content's anchor. The position is in unscaled units, hence the factor: a player at (100,
    // -50) under scale 2 gives (-200, 100).
    scrolled->SetAnchoredPosition({-at.x * scale.x, -at.y * scale.y});
}

// Projects a world position through the screenshot camera and returns it in canvas units measured
// from the canvas centre. On a 1920 by 1080 canvas, the viewport point (0.75, 0.5) becomes (480,
// 0). Without a camera or canvas the result is (0, 0), the centre.
engine::Vector2 MapDialog::GetUIPosition(const engine::Transform& target) const {
    const engine::Camera* camera =
        screenshotMaker_ != nullptr ? screenshotMaker_->GetCamera() : nullptr;
    const auto* canvas = GetComponentInParent<engine::Canvas>(true);
    const engine::RectTransform* canvasRect =
        canvas != nullptr ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (camera == nullptr || canvasRect == nullptr) {
        return {};
    }
    const engine::Vector3 viewport = camera->WorldToViewportPoint(target.Position());
    const engine::Vector2 size = canvasRect->Size();
    return {viewport.x * size.x - size.x / 2.0f, viewport.y * size.y - size.y / 2.0f};
}

void MapDialog::BeforeClose() {
    Dialog::BeforeClose();
    if (timeService_ != nullptr) {
        timeService_->ResumeGame(0.0f);
    }
}

void MapDialog::TakePicture() {
    if (screenshotMaker_ == nullptr) {
        // A scene may be built without the map's camera: the map still opens, only bare.
        engine::log::Warning(
            "[MapDialog] " + Name() +
            ": the scene has no screenshot maker, the map opens without its picture");
        return;
    }
    std::shared_ptr<engine::RenderTexture> picture = screenshotMaker_->TakeScreenshot();
    engine::RawImage* image = mapImage.Get();
    if (image == nullptr || picture == nullptr) {
        return;
    }
    image->SetRenderTexture(picture);
    // The location's own box when the map has one, else the whole picture, sized once.
    const engine::Bounds bounds =
        map_ != nullptr ? map_->GetCurrentLocationBounds() : engine::Bounds();
    // A box with both centre and extents at zero is taken to mean that the map has none.
    if (bounds.Center() == engine::Vector3::zero && bounds.Extents() == engine::Vector3::zero) {
        // Pixels are passed where world units are expected, and the clamp in SetContentSize evens
        // this out: 1024 pixels against a camera span of 100 units exceeds the picture and is cut
        // to its full size.
        SetContentSize(
            {static_cast<float>(picture->Width()), static_cast<float>(picture->Height())}, false);
    } else {
        // Extents are half sizes, so a box with extents (30, 5, 20) gives 60 by 40. World z
        // becomes the picture's height because the camera looks down. Forcing lets a different
        // location resize content that was sized before.
        SetContentSize({2.0f * bounds.Extents().x, 2.0f * bounds.Extents().z}, true);
    }
}

void MapDialog::SetContentSize(engine::Vector2 size, bool forced) {
    if (isContentSizeSet_ && !forced) {
        return;
    }
    const engine::Camera* camera =
        screenshotMaker_ != nullptr ? screenshotMaker_->GetCamera() : nullptr;
    engine::RectTransform* scrolled = content.Get();
    const engine::RawImage* image = mapImage.Get();
    const auto* imageRect =
        image != nullptr ? dynamic_cast<const engine::RectTransform*>(image->transform()) : nullptr;
    // Leaving before the flag is set lets a later call try again. The size test also keeps the
    // division below from dividing by zero.
    if (camera == nullptr || scrolled == nullptr || imageRect == nullptr ||
        camera->orthographicSize <= 0.0f) {
        return;
    }
    isContentSizeSet_ = true;
    const engine::Vector2 pictureSize = imageRect->Size();
    // An orthographic size is half the view, so its double is the world span of the picture, used
    // here for both axes. With size 50 and a picture 1000 wide, a location 60 units wide takes 60
    // / 100 * 1000 = 600, and one 150 wide is held at 1000.
    const float across = 2.0f * camera->orthographicSize;
    scrolled->SetSizeDelta({std::clamp(size.x / across * pictureSize.x, 0.0f, pictureSize.x),
                            std::clamp(size.y / across * pictureSize.y, 0.0f, pictureSize.y)});
}

float MapDialog::RoundZoomToStep(float value, float step) {
    // Rounds to the nearest multiple of step: 0.37 with step 0.1 is about 3.7 steps, which rounds
    // to 4 and gives 0.4. The step must not be zero.
    return std::nearbyint(value / step) * step;
}

float MapDialog::SteppedSlider(float direction) const {
    const float step = 1.0f / zoomMaxSteps;
    const float now = zoomSlider ? zoomSlider->Value() : 0.0f;
    // Moves one step and snaps to the grid, so a slider left between steps by a pinch returns to
    // it. With 10 steps, 0.42 going up becomes 0.52 and snaps to 0.5. The result is not limited
    // here and can pass 0 or 1.
    return RoundZoomToStep(now + direction * step, step);
}

void MapDialog::OnZoomDeltaChanged(float value) {
    // The gesture's delta acts as a speed per second. Unscaled time keeps it working while the
    // game is paused, and the cap of one second limits the jump after a long frame. A delta of 2
    // over 0.016 seconds adds 0.032.
    const float zoom = std::clamp(
        currentZoomAmount_ + value * std::clamp(engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f),
        minZoom, maxZoom);
    currentZoomAmount_ = zoom;
    UpdateZoomSliderValue(zoom);
    SetMapScale(zoom);
}

void MapDialog::UpdateZoomSliderValue(float zoom) {
    if (engine::Slider* slider = zoomSlider.Get()) {
        // The inverse of the mapping in OnZoomValueChanged: with a range of 1 to 3, zoom 2 puts
        // the slider at 0.5. The two limits must differ.
        slider->SetValue((zoom - minZoom) / (maxZoom - minZoom));
    }
    OnZoomAdjust.Raise();
}

void MapDialog::OnZoomValueChanged(float value) {
    // A slider value outside 0..1 is clamped through the zoom range.
    const float zoom = std::clamp(minZoom + (maxZoom - minZoom) * value, minZoom, maxZoom);
    currentZoomAmount_ = zoom;
    SetMapScale(zoom);
    OnZoomAdjust.Raise();
}

void MapDialog::SetMapScale(float zoom) {
    engine::RectTransform* scrolled = content.Get();
    engine::RectTransform* pivot = zoomPivot.Get();
    if (scrolled == nullptr || pivot == nullptr) {
        return;
    }
    // Scaled about the pivot, the content goes back behind its siblings.
    engine::Transform* parent = pivot->Parent();
    // Parenting with the world pose kept, scaling the pivot and parenting back enlarges the
    // content around the pivot's point. The pivot keeps its scale between calls, so the content
    // changes by the ratio of new to old zoom: going from 1 to 2 doubles it, and repeating 2
    // changes nothing.
    scrolled->SetParent(pivot, true);
    pivot->SetLocalScale({zoom, zoom, zoom});
    scrolled->SetParent(parent, true);
    scrolled->SetAsFirstSibling();
}

void MapDialog::SmoothZoomChange(float target) {
    engine::Slider* slider = zoomSlider.Get();
    if (slider == nullptr) {
        return;
    }
    // A quick second press replaces the running tween, so two tweens never pull the slider towards
    // different targets.
    zoomTween_.Kill();
    zoomTween_ = engine::TweenManager::Current()
                     .To<float>([slider] { return slider->Value(); },
                                [self = engine::Ref<engine::Slider>(slider)](const float& value) {
                                    if (engine::Slider* live = self.Get()) {
                                        // Only the slider is moved here; the map follows through
                                        // the slider's OnValueChanged subscription made in
                                        // OnEnable.
                                        live->SetValue(value);
                                    }
                                },
                                target, ZOOM_INCREMENT_DURATION)
                     .SetEase(engine::Ease::InOutSine)
                     .SetUpdate(true)
                     .SetLink(Watch());
}

void MapDialog::PlayZoomAnimation() {
    currentZoomAmount_ = maxZoom;
    openZoomTween_.Kill();
    // The getter and setter share this value, which has to outlive the function. It starts at half
    // of minZoom, so with minZoom 1 the map grows from 0.5 to 1 as it opens.
    auto value = std::make_shared<float>(minZoom * 0.5f);
    openZoomTween_ = engine::TweenManager::Current()
                         .To<float>([value] { return *value; },
                                    [this, value](const float& zoom) {
                                        *value = zoom;
                                        currentZoomAmount_ = zoom;
                                        // The scale must be set before the centering, which
                                        // multiplies by the content's current local scale.
                                        // Centering again at every step keeps the player in place
                                        // while the map grows.
                                        SetMapScale(zoom);
                                        UpdateZoomSliderValue(zoom);
                                        UpdateCenteringPlayer();
                                    },
                                    minZoom, OPEN_ZOOM_DURATION)
                         .SetEase(engine::Ease::OutSine)
                         .SetDelay(OPEN_ZOOM_DELAY)
                         .SetUpdate(true)
                         .SetLink(Watch());
}

}  // namespace game
