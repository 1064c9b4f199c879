#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/dialogs/FloatingDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DecorationConfig;
class IConfigsService;
class ILocalizationService;
class Produce;
class ProgressBar;
class RemoteGameConfig;

// The floating dialog over a producer: the product's icon, the count against the limit, and the
// bar of the unit in production with its time left, or full with the full message at the limit.
// Each kind decides what its count reads.
class ProduceDialog : public FloatingDialog {
public:
    engine::Ref<engine::Image> produceResourceIcon;
    engine::Ref<engine::Text> producedCountText;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
    std::string fullMessage;  // a localization key, set in the template

    // The shared fields, for each kind's Describe (which includes the field types).
    template <typename D>
    static void DescribeProduceDialog(engine::Schema<D>& s) {
        s.Field("produceResourceIcon",
                static_cast<engine::Ref<engine::Image> D::*>(&D::produceResourceIcon));
        s.Field("producedCountText",
                static_cast<engine::Ref<engine::Text> D::*>(&D::producedCountText));
        s.Field("progressBar", static_cast<engine::Ref<ProgressBar> D::*>(&D::progressBar));
        s.Field("progressText", static_cast<engine::Ref<engine::Text> D::*>(&D::progressText));
        s.Field("fullMessage", static_cast<std::string D::*>(&D::fullMessage));
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Takes the remote configuration and the decoration colours once; without colours (no
    // database, or none in it) an error is logged and the bar keeps the template's colour.
    void ConstructProduceDialog(IConfigsService& configsService,
                                ILocalizationService& localizationService);

    // Opens the dialog over the producer.
    virtual void Setup(Produce& produce, const std::string& analyticsKey);
    Produce* ProduceReference() const { return produce_.Get(); }
    const std::string& AnalyticsKey() const { return analyticsKey_; }
    // Where the unit now in production started, for a batch started then: one interval later
    // per unit ready.
    std::string GetStartTimeForSingleProduceUnit(const std::string& allUnitsStartTime);

protected:
    // Null until constructed.
    const RemoteGameConfig* RemoteConfig() const { return remoteConfig_; }
    void FixedUpdate() override;
    // The step's work once set up: the count text, then the bar.
    virtual void Refresh();
    virtual std::string GetProducedCountString();
    // What the count text counts: the units the producer holds ready (0 before the set-up);
    // the gas dialog counts what is held.
    virtual int GetProducedCount();

private:
    void RefreshProgress(Produce& produce);

    engine::Ref<Produce> produce_;
    const RemoteGameConfig* remoteConfig_ = nullptr;
    std::shared_ptr<const DecorationConfig> decorationConfig_;
    ILocalizationService* localizationService_ = nullptr;
    std::string analyticsKey_;
};

}  // namespace game
