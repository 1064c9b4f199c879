#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class LegacyAnimation;
}

namespace game {

class ISaveDataService;
class IUIManager;
class MapTypeProvider;

// The HUD's map: shown in the tutorial zone and the hubs; it calls for attention until its
// first press, which the main record keeps for good.
class MapButton final : public Button {
public:
    static constexpr const char* LOOP_ANIMATION = "UI_ButtonMap_Loop";

    static void Describe(engine::Schema<MapButton>& s) { s.Base<Button>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(MapTypeProvider& mapTypeProvider, ISaveDataService& saves,
                   IUIManager& uiManager);

    void RefreshVisibility();
    void ClickPerformed() override;

protected:
    void OnEnable() override;

private:
    bool Pressed() const;

    MapTypeProvider* mapTypeProvider_ = nullptr;
    ISaveDataService* saves_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::LegacyAnimation* mapAnimation_ = nullptr;
    engine::Vector2 defaultAnchoredPosition_;
};

}  // namespace game
