#pragma once

#include "engine/di/DiError.h"
#include "engine/scene/Component.h"

namespace engine {

class DiContainer;

// An installer that lives on an object of a scene (the project's or a scene's context
// object): whoever builds the container calls InstallInto before building it.
class MonoInstaller : public Component {
public:
    void InstallInto(DiContainer& container) {
        container_ = &container;
        InstallBindings();
    }

protected:
    virtual void InstallBindings() = 0;

    DiContainer& Container() const {
        if (container_ == nullptr) {
            throw DiError("a MonoInstaller was used before InstallInto");
        }
        return *container_;
    }

private:
    DiContainer* container_ = nullptr;
};

}  // namespace engine
