#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
}

namespace game {

class IFeatureUnlocks;
class IUIManager;

// Opens the skins screen once the zombie nests are unlocked; until then it shows a lock and a
// tap says to progress further.
class SkinsButton final : public Button {
public:
    engine::Ref<engine::Image> lockedImage;

    static void Describe(engine::Schema<SkinsButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IFeatureUnlocks& featureUnlockService);

    void ClickPerformed() override;

protected:
    void OnEnable() override;

private:
    bool Unlocked() const;
    engine::Task<void> OpenSkins();

    IUIManager* uiManager_ = nullptr;
    IFeatureUnlocks* featureUnlockService_ = nullptr;
};

}  // namespace game
