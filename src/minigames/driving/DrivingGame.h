#pragma once

#include "minigames/driving/DrivingSceneRoot.h"

namespace game {

class IConfigsService;

// "DrivingIntro": the first drive, which teaches steering; the banner comes only when the
// remote configuration shows it from the start.
class DrivingGame : public DrivingSceneRoot {
public:
    static void Describe(engine::Schema<DrivingGame>& s) { s.Base<Scene>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

protected:
    bool RefreshesBanner() const override;
    void OnDriveInit() override;

private:
    IConfigsService* configsService_ = nullptr;
};

}  // namespace game
