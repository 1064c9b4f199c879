#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class ConverterConfig;
class CourierConvertConfirmationWidget;
class CourierConverterWidget;
class CourierUnlockedInfoWidget;
class ICoroutineRunner;
class IConverter;
class IConverterFacade;
class IUiPool;
class ResourceConverter;

// The courier's list: one card per unlocked converter run by hand, built once when the dialog
// first wakes. Each opening refreshes the cards and shows them one after another; objectives
// point at one card: the list scrolls to it and highlights it a moment later.
class CourierDialog final : public Dialog {
public:
    static constexpr float kCardDelayStep = 0.06F;
    static constexpr float kHighlightDelay = 0.7F;

    engine::Ref<Button> secondaryCloseButton;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::AnimationCurve scrollCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<CourierConvertConfirmationWidget> confirmationWidget;
    engine::Ref<CourierUnlockedInfoWidget> unlockedInfoWidget;

    static void Describe(engine::Schema<CourierDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCourier(IConverterFacade& converterFacade, IUiPool& uiPool,
                          ICoroutineRunner& coroutineRunner);

    void OpenConfirmationWidget(ResourceConverter& converter,
                                float resourceConversionNormalizedValue,
                                std::function<void()> confirmAction);
    void HighlightConverter(const ConverterConfig& config);
    void AddToLayout(CourierConverterWidget& converterWidget);
    engine::Task<void> PopulateConverterWidgets();

    // The name of the converter asked for last.
    const std::string& HighlightedConverter() const { return highlighted_; }
    const std::vector<engine::Ref<CourierConverterWidget>>& ConverterWidgets() const {
        return converterWidgets_;
    }

protected:
    // Every opening refreshes the cards and shows them one after another, then the info panel.
    void BeforeOpen() override;
    // The list is built once, when the manager first binds the dialog (or at the first opening
    // when the scene had no converters yet).
    void OnInit() override;

private:
    static bool Listed(IConverter& converter);
    void ScrollTo(CourierConverterWidget& card);
    void PopulateOnce();

    IConverterFacade* converterFacade_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    std::vector<engine::Ref<CourierConverterWidget>> converterWidgets_;
    std::string highlighted_;
    bool populated_ = false;
};

}  // namespace game
