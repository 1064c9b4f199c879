#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
template <typename T>
class Schema;
}  // namespace engine

namespace game {

class IDiagnosisInfo;

// One row of the diagnosis overlay: the sample's name, its time and a bar from green (0 ms)
// to red (a second and more). The bar's width in the template stands for one second.
class DiagnosisBlockWidget final : public engine::Component {
public:
    static constexpr double MaxMilliseconds = 1000.0;

    engine::Ref<engine::Text> sampleText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> progressImage;

    static void Describe(engine::Schema<DiagnosisBlockWidget>& s);

    void Setup(const IDiagnosisInfo& diagnosisInfo);
    float MaxWidth() const { return maxWidth_; }

protected:
    void Awake() override;

private:
    void MeasureBar();

    float maxWidth_ = 0.0F;
    bool measured_ = false;
};

}  // namespace game
