#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class ILocalizationService;
class IMap;
class IPlayerTeleport;

// The bunker door's hint: "ENTER BUNKER?" outside, "EXIT BUNKER?" inside; its button takes the
// player through. Its template cannot point into the scene, so unset landings are the scene's
// objects named "BunkerEntrance" and "BunkerExit".
class BunkerEntraceWidget : public Widget {
public:
    static constexpr const char* ENTER_TEXT = "ENTER";
    static constexpr const char* EXIT_TEXT = "EXIT";
    static constexpr const char* BUNKER_TEXT = "BUNKER";
    static constexpr const char* ENTRANCE_NAME = "BunkerEntrance";
    static constexpr const char* EXIT_NAME = "BunkerExit";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> header;
    engine::Ref<Button> button;
    engine::AssetRef<engine::Sprite> enterIcon;
    engine::AssetRef<engine::Sprite> exitIcon;
    engine::Ref<engine::Transform> bunkerEntrance;
    engine::Ref<engine::Transform> bunkerExit;

    static void Describe(engine::Schema<BunkerEntraceWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IMap& map, IPlayerTeleport& playerTeleport,
                   ILocalizationService& localizationService);
    void OnInit() override;
    void OnButtonClick();

protected:
    void OnEnable() override;

private:
    bool InsideBunker() const;
    engine::Transform* Landing(bool inside) const;

    IMap* map_ = nullptr;
    IPlayerTeleport* playerTeleport_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    engine::ScopedSubscription clicked_;
};

}  // namespace game
