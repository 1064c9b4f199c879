#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace game {

class ConverterConfig;
class CourierConverterAnimations;
class ICoroutineRunner;
class IConverter;

// One card of the courier's list. Opening plays its open animation after its delay in the
// list; a highlight asked for its own converter plays its highlight.
class CourierConverterWidget : public Widget {
public:
    static void Describe(engine::Schema<CourierConverterWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(ICoroutineRunner& coroutineRunner);

    // Hidden until animationDelay real seconds have passed, then grows in.
    void Animate(float animationDelay);
    void Hightlight(const ConverterConfig& converterConfig);

    // The card's converter configuration; none before Init.
    const ConverterConfig* CardConfig() const { return cardConfig_; }
    virtual void Init(IConverter& converter);
    virtual void UpdateView() {}
    // The card's own animations component; none on a card built without one.
    CourierConverterAnimations* Animations() const;

protected:
    ICoroutineRunner* Runner() const { return coroutineRunner_; }

private:
    ICoroutineRunner* coroutineRunner_ = nullptr;
    const ConverterConfig* cardConfig_ = nullptr;
};

}  // namespace game
