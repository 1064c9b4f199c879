#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "economy/converters/IConverterFacade.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Instantiator.h"
#include "flow/composition/GameSession.h"
#include "foundation/scenes/InstantiatorProvider.h"

namespace game::session_test {

// The loaded hub scene's converters, reached through the scene's own container; valid while
// that scene stays loaded.
struct HubConverters {
    using Deps = engine::Deps<IConverterFacade>;
    explicit HubConverters(IConverterFacade& converterFacade) : facade(converterFacade) {}

    // The converter of that identifier as a T; throws naming it when the hub has none.
    template <typename T>
    T& Get(const std::string& identifier) const {
        for (IConverter* converter : facade.Converters()) {
            if (converter->Config().Identifier() == identifier) {
                return dynamic_cast<T&>(*converter);
            }
        }
        throw std::logic_error("no converter " + identifier);
    }

    IConverterFacade& facade;
};

inline std::unique_ptr<HubConverters> ReachHubConverters(GameSession& session) {
    return session.Project()
        ->Resolve<InstantiatorProvider>()
        .Instantiator()
        .Instantiate<HubConverters>();
}

}  // namespace game::session_test
