#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/schema/Schema.h"
#include "shop/paid/SkipProgressBaseWidget.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class IAnalyticsService;

// Spends speed-up tickets, one per started minute: all of the time when the tickets cover it,
// else a fixed time per ticket held. Shown only while the player holds tickets; the last one
// used shrinks the button away.
class SkipProgressForTicketsWidget final : public SkipProgressBaseWidget {
public:
    static constexpr const char* kTicketKey = "SpeedupTicket";

    // Set in the template.
    engine::Ref<engine::Text> ticketsToUseText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    float animationHideDuration = 0.3F;
    engine::AnimationCurve closeAnimationCurve;
    engine::Vector2 animationHideScale{0.6F, 0.0F};
    engine::Vector2 defaultSizeDelta{760.0F, 175.0F};

    static void Describe(engine::Schema<SkipProgressForTicketsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTickets(IAnalyticsService& analyticsService);

    int SkipSecondsAmount() const override;
    void Setup(std::string startTime, int duration, const engine::Vector3& flyingResourcesTarget,
               std::string analyticsKey, std::string source, RewardAdData adData) override;
    void ClickPerformed() override;

    int TicketsHeld() const;
    int TicketsForEverything() const;
    int TicketsToUse() const;
    int SecondsToSkip() const;

protected:
    void Update() override;

private:
    void RefreshVisibleState();
    void PlayDisappear();

    IAnalyticsService* analyticsService_ = nullptr;
};

}  // namespace game
