/*
 * Colours two images during injection from the server-time and reachability answers, and keeps no
 * reference to either service.
 */
#include "persistence/dialogs/ConnectionWidget.h"

#include "engine/device/INetworkReachability.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/config/ITimeService.h"

namespace game {
namespace {

// `missing` speaks of the time or network, not of the image: true paints opaque red, false makes
// the image transparent while its object stays active.
void MarkMissing(const engine::Ref<engine::Image>& image, bool missing) {
    if (engine::Image* live = image.Get()) {
        live->SetColor(missing ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color::clear);
    }
}

}  // namespace

void ConnectionWidget::Describe(engine::Schema<ConnectionWidget>& s) {
    s.Field("timeImage", &ConnectionWidget::timeImage);
    s.Field("networkImage", &ConnectionWidget::networkImage);
}

void ConnectionWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ConnectionWidget::Construct);
}

void ConnectionWidget::Construct(ITimeService& timeService,
                                 engine::INetworkReachability& reachability) {
    // The image references must already resolve at this point, since an empty one is skipped and
    // there is no second pass.
    MarkMissing(timeImage, !timeService.ServerTimeReceived());
    MarkMissing(networkImage, !reachability.IsReachable());
}

}  // namespace game
