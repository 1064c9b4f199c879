/*
 * Shows the map button only where a map applies, loops its attention animation until the saved
 * record says it was pressed, and opens the map dialog on a click.
 */
#include "hub/maps/MapButton.h"

#include "engine/animation/LegacyAnimation.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/Scene.h"
#include "hub/maps/MapDialog.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

void MapButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MapButton::Construct);
}

void MapButton::Construct(MapTypeProvider& mapTypeProvider, ISaveDataService& saves,
                          IUIManager& uiManager) {
    mapTypeProvider_ = &mapTypeProvider;
    saves_ = &saves;
    uiManager_ = &uiManager;
    if (const auto* rect = GetComponent<engine::RectTransform>()) {
        // Kept as the resting place that OnEnable restores.
        defaultAnchoredPosition_ = rect->AnchoredPosition();
    }
    mapAnimation_ = GetComponent<engine::LegacyAnimation>();
    // The map type is read only once the scene is ready; the watch handle covers a button
    // destroyed before then.
    Scene::Ready([this, alive = Watch()] {
        if (!alive.Expired()) {
            RefreshVisibility();
        }
    });
}

void MapButton::RefreshVisibility() {
    // Without a provider the map type falls back to CampHub.
    const MapType map =
        mapTypeProvider_ != nullptr ? mapTypeProvider_->MapType() : MapType::CampHub;
    gameObject()->SetActive(map == MapType::TutorialZone || MapTypeExtensions::IsHub(map));
}

bool MapButton::Pressed() const {
    // Without a save service the button counts as not pressed.
    return saves_ != nullptr && saves_->LoadData<GameSaveDataV2>()->mapButtonPressed;
}

void MapButton::OnEnable() {
    Button::OnEnable();
    // Scale and position are put back before the loop starts, so nothing left from an earlier
    // animation shifts the button.
    transform()->SetLocalScale(engine::Vector3::one);
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(defaultAnchoredPosition_);
    }
    if (mapAnimation_ != nullptr && !Pressed()) {
        mapAnimation_->Play(LOOP_ANIMATION);
    }
}

void MapButton::ClickPerformed() {
    Button::ClickPerformed();
    // Only the first press writes the record and stops the loop; later presses go straight to the
    // dialog.
    if (saves_ != nullptr && !Pressed()) {
        auto record = saves_->LoadData<GameSaveDataV2>();
        record->mapButtonPressed = true;
        saves_->SaveData(record);
        if (mapAnimation_ != nullptr) {
            mapAnimation_->Stop();
        }
    }
    if (uiManager_ != nullptr) {
        uiManager_->OpenDialog<MapDialog>();
    }
}

}  // namespace game
