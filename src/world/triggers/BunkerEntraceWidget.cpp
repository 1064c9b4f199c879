/*
 * Fills the bunker door's hint whenever it is enabled and moves the player through when its button
 * is pressed. Injection supplies the map, teleport and localization services; the texts, the icon
 * and the destination all follow from the map's current location, read afresh on enabling and
 * again on the press. A successful press ends by hiding the widget, so its next enable rebuilds
 * the hint for wherever the player then is.
 */
#include "world/triggers/BunkerEntraceWidget.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/contracts/world/IPlayerTeleport.h"
#include "ui/core/Button.h"

namespace game {

void BunkerEntraceWidget::Describe(engine::Schema<BunkerEntraceWidget>& s) {
    s.Field("icon", &BunkerEntraceWidget::icon);
    s.Field("header", &BunkerEntraceWidget::header);
    s.Field("button", &BunkerEntraceWidget::button);
    s.Field("enterIcon", &BunkerEntraceWidget::enterIcon);
    s.Field("exitIcon", &BunkerEntraceWidget::exitIcon);
    s.Field("bunkerEntrance", &BunkerEntraceWidget::bunkerEntrance);
    s.Field("bunkerExit", &BunkerEntraceWidget::bunkerExit);
}

void BunkerEntraceWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BunkerEntraceWidget::Construct);
}

void BunkerEntraceWidget::Construct(IMap& map, IPlayerTeleport& playerTeleport,
                                    ILocalizationService& localizationService) {
    map_ = &map;
    playerTeleport_ = &playerTeleport;
    localizationService_ = &localizationService;
}

// The subscription lives in clicked_, so the handler capturing this is held no longer than the
// widget.
void BunkerEntraceWidget::OnInit() {
    if (Button* pressed = button.Get()) {
        clicked_ = engine::ScopedSubscription(pressed->OnClick, [this] { OnButtonClick(); });
    }
}

// Without a map the player counts as outside.
bool BunkerEntraceWidget::InsideBunker() const {
    return map_ != nullptr && map_->CurrentPlayerLocation() == MapLocation::Bunker;
}

void BunkerEntraceWidget::OnEnable() {
    // Without the service the texts and icon stay as they were.
    if (localizationService_ == nullptr) {
        return;
    }
    const bool inside = InsideBunker();
    const std::string action =
        localizationService_->GetLocalizedString(inside ? EXIT_TEXT : ENTER_TEXT);
    if (engine::Text* title = header.Get()) {
        title->SetText(action + " " + localizationService_->GetLocalizedString(BUNKER_TEXT) + "?");
    }
    if (Button* pressed = button.Get()) {
        if (auto* caption = pressed->GetComponentInChildren<engine::Text>(true)) {
            caption->SetText(action);
        }
    }
    if (engine::Image* picture = icon.Get()) {
        picture->SetSprite((inside ? exitIcon : enterIcon).Shared());
    }
}

// A set landing wins; otherwise the world is searched by name and the first match taken, or null
// when nothing matches. With inside true it tries bunkerExit, then an object named BunkerExit.
engine::Transform* BunkerEntraceWidget::Landing(bool inside) const {
    if (engine::Transform* set = (inside ? bunkerExit : bunkerEntrance).Get()) {
        return set;
    }
    const std::string name = inside ? EXIT_NAME : ENTRANCE_NAME;
    for (engine::Transform* found : GetWorld().FindObjectsOfType<engine::Transform>(true)) {
        if (found->gameObject()->Name() == name) {
            return found;
        }
    }
    return nullptr;
}

void BunkerEntraceWidget::OnButtonClick() {
    // Read once before teleporting, so the landing and destination agree: from inside, the exit
    // landing and Hub; from outside, the entrance landing and Bunker.
    const bool inside = InsideBunker();
    engine::Transform* landing = Landing(inside);
    if (playerTeleport_ == nullptr || landing == nullptr) {
        engine::log::Error("BunkerEntraceWidget " + gameObject()->Name() + " has no " +
                           (landing == nullptr ? "landing transform" : "teleport") +
                           "; the player stays");
        return;
    }
    playerTeleport_->Teleport(inside ? MapLocation::Hub : MapLocation::Bunker, *landing);
    gameObject()->SetActive(false);
}

}  // namespace game
