#pragma once

#include <vector>

#include "config/records/SpriteAddress.h"
#include "config/remote/RaceEventBotData.h"
#include "engine/animation/ClipTransition.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class IRaceEventFacade;
class ILocalizationService;
class RaceEventBoxesPile;

// One participant's place badge: its height over the pile follows the box count, the texts
// show the share of the goal and the score, the finished mark replaces them at the goal. It
// stands where the last opening left it and climbs to the current count.
class RaceEventPlaceWidgetV2 final : public Widget {
public:
    static constexpr int FIRST_PLACE = 1;
    static constexpr int LAST_PLACE = 4;
    static constexpr float SINGLE_BOX_HEIGHT = 90.0F;
    static constexpr float BOX_AND_PLACE_WIDGET_GAP = 30.0F;
    static constexpr float PLACE_WIDGET_MAX_HEIGHT = 790.0F;

    engine::Ref<engine::Text> percentageText;
    engine::Ref<engine::Text> totalProgressText;
    engine::Ref<engine::GameObject> completedIcon;
    engine::Ref<engine::GameObject> glow;
    engine::Ref<engine::GameObject> rays;
    engine::Ref<engine::GameObject> starVfx;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> frame;
    // By place, first to fourth.
    std::vector<SpriteAddress> orderedIconSprites;
    std::vector<SpriteAddress> orderedFrameSprites;
    std::vector<engine::Color> glowColors;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition finishedClip;

    static void Describe(engine::Schema<RaceEventPlaceWidgetV2>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade);

    void Setup(RaceEventParticipantTypeId type);
    void Refresh();
    void RefreshTexts();
    // Climbs to the height of `boxAmount` boxes, then shows the place.
    void Move(int boxAmount);
    void RefreshVisuals(bool withAnimation);
    static float CalculateHeight(int boxAmount);
    // 0.5 x (1 + 1/2 + ... + 1/n) seconds.
    static float CalculatePlaceWidgetDuration(int boxAmount);
    void SetPositionY(float y);
    void SetIconSpriteForPlace(int place);
    void SetFrameSpriteForPlace(int place);
    void SetGlowColorForPlace(int place);

private:
    void ShowCompleteVisuals(bool withAnimation);
    void SetUncompletedVisuals();

    IRaceEventFacade* facade_ = nullptr;
    RaceEventParticipantTypeId type_ = RaceEventParticipantTypeId::Unknown;
};

// One participant's column of the race dialog: name, place badge and score.
class RaceEventParticipantColumn final : public Widget {
public:
    engine::Ref<engine::Text> participantName;
    engine::Ref<engine::GameObject> nameBackground;
    engine::Ref<engine::GameObject> characterVisuals;
    engine::Ref<RaceEventPlaceWidgetV2> placeWidget;
    engine::Ref<RaceEventBoxesPile> boxesPile;

    static void Describe(engine::Schema<RaceEventParticipantColumn>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRaceEventFacade& raceEventFacade, ILocalizationService& localization);

    void Setup(RaceEventParticipantTypeId type);
    void SetParticipantName(const std::string& name);
    void ShowCharacterVisuals() { ShowCharacter(true); }
    void HideCharacterVisuals() { ShowCharacter(false); }
    void ShowPlace();
    void HidePlace();
    // The box count and score seen now, so the next opening shows only what is new.
    void SaveLastSeenProgress(RaceEventParticipantTypeId type);
    RaceEventParticipantTypeId Type() const { return type_; }

private:
    void ShowCharacter(bool shown);
    // A bot's column wears that bot's looks.
    void SetupBotCharacter(RaceEventParticipantTypeId type);

    IRaceEventFacade* facade_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    RaceEventParticipantTypeId type_ = RaceEventParticipantTypeId::Unknown;
};

}  // namespace game
