#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ConverterConfig;
class ICoroutineRunner;
class IConverter;

// One card of the courier's list. Opening shows it after its delay in the list; a highlight
// asked for its own converter lights its glow for a moment.
class CourierConverterWidget : public Widget {
public:
    static constexpr float kHighlightDuration = 0.7F;

    engine::Ref<engine::GameObject> highlighterGlow;

    static void Describe(engine::Schema<CourierConverterWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(ICoroutineRunner& coroutineRunner);

    // Hidden until animationDelay real seconds have passed.
    void Animate(float animationDelay);
    void Hightlight(const ConverterConfig& converterConfig);

    // The card's converter configuration; none before Init.
    const ConverterConfig* CardConfig() const { return cardConfig_; }
    virtual void Init(IConverter& converter);
    virtual void UpdateView() {}

protected:
    ICoroutineRunner* Runner() const { return coroutineRunner_; }

private:
    ICoroutineRunner* coroutineRunner_ = nullptr;
    const ConverterConfig* cardConfig_ = nullptr;
};

}  // namespace game
