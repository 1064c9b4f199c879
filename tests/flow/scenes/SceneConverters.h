#pragma once

#include <string>

#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/di/Declarations.h"
#include "engine/di/Instantiator.h"

namespace game {

// The camp's converters, as a scene object receives them.
struct SceneConverters {
    using Deps = engine::Deps<IConverterFacade>;
    explicit SceneConverters(IConverterFacade& facade) : facade(facade) {}
    IConverterFacade& facade;
};

// The scene's resource converter that makes `identifier`; none when the scene has none.
inline ResourceConverter* SceneResourceConverter(engine::IInstantiator& instantiator,
                                                 const std::string& identifier) {
    const auto converters = instantiator.Instantiate<SceneConverters>();
    for (IConverter* converter : converters->facade.Converters()) {
        auto* resources = dynamic_cast<ResourceConverter*>(converter);
        if (resources != nullptr && resources->Config().Identifier() == identifier) {
            return resources;
        }
    }
    return nullptr;
}

}  // namespace game
