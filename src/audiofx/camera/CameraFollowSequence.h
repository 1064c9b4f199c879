#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/CameraFollowSequenceElement.h"
#include "foundation/contracts/audiofx/ICameraFollowSequence.h"

namespace game {

class ICinematicsService;

// An ordered list of camera shots the cinematics service plays when asked (a boss's
// introduction); it can be played again.
class CameraFollowSequence : public engine::Component,
                             public engine::IInjectable,
                             public ICameraFollowSequence {
public:
    std::vector<CameraFollowSequenceElement> sequenceElements;

    static void Describe(engine::Schema<CameraFollowSequence>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ICinematicsService& cinematicsService);

    const std::vector<CameraFollowSequenceElement>& SequenceElements() const {
        return sequenceElements;
    }
    void Play() override;

private:
    ICinematicsService* cinematicsService_ = nullptr;
};

}  // namespace game
