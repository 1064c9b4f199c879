#pragma once

#include "foundation/scenes/Scene.h"

namespace game {

class IPremiumFacade;
class ISounds;
class IVantrelWrapper;

// What both driving scenes do as they start: the banner once the maker's SDK is up (when the
// scene wants it), the saved volumes and the loading curtain lifted, then the scene's own step.
class DrivingSceneRoot : public Scene {
public:
    static constexpr float kCurtainFade = 0.2f;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IVantrelWrapper& vantrel, IPremiumFacade& premiumFacade, ISounds& sounds);
    void OnInit() override;

protected:
    virtual bool RefreshesBanner() const = 0;
    virtual void OnDriveInit() {}

private:
    IVantrelWrapper* vantrel_ = nullptr;
    IPremiumFacade* premiumFacade_ = nullptr;
    ISounds* sounds_ = nullptr;
};

}  // namespace game
