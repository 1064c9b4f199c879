#pragma once

#include "engine/scene/Ref.h"
#include "ui/core/Widget.h"

namespace engine {
class Transform;
}

namespace game {

class ConverterConfig;
class IUiPool;

// A converter's widget over its building in world space, taken from the UI pool and put back
// there when it may close.
class ConverterFloatingWidget : public Widget {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructFloating(IUiPool& uiPool);

    // Follows the target, fills itself for the configuration and shows.
    void Setup(const ConverterConfig& config, engine::Transform& target);
    // Back to the pool when it may close; the answer says whether it did.
    bool TryClose();
    // Back to the pool whatever its state, for a widget nobody will show.
    void ReturnToPool();
    engine::Transform* Target() const { return targetTransform_.Get(); }

    void Process() override;

protected:
    virtual void OnSetup(const ConverterConfig& config) = 0;
    virtual bool CanBeClosed() { return true; }

private:
    engine::Ref<engine::Transform> targetTransform_;
    IUiPool* uiPool_ = nullptr;
};

}  // namespace game
