#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class INetworkReachability;
}  // namespace engine

namespace game {

class ITimeService;

// Two marks that turn red when the server time or the network was missing as the widget was
// built; they do not follow later changes.
class ConnectionWidget : public Widget {
public:
    engine::Ref<engine::Image> timeImage;  // set in the template
    engine::Ref<engine::Image> networkImage;

    static void Describe(engine::Schema<ConnectionWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, engine::INetworkReachability& reachability);
};

}  // namespace game
