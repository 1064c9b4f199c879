/*
 * Fills one row from a measured sample: its name, its time in milliseconds and a bar whose width
 * and colour follow from that time. The template width is the scale for each Setup, so it has to
 * be read before the bar is first resized. A reference that resolves to nothing is skipped, and
 * the other parts are still filled.
 */
#include "debug/DiagnosisBlockWidget.h"

#include <algorithm>

#include "debug/diagnosis/IDiagnosisInfo.h"
#include "engine/format/NumberText.h"
#include "engine/math/Color.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

engine::RectTransform* BarRect(engine::Image* image) {
    return image != nullptr ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr;
}

}  // namespace

void DiagnosisBlockWidget::Describe(engine::Schema<DiagnosisBlockWidget>& s) {
    s.Field("sampleText", &DiagnosisBlockWidget::sampleText);
    s.Field("timeText", &DiagnosisBlockWidget::timeText);
    s.Field("progressImage", &DiagnosisBlockWidget::progressImage);
}

void DiagnosisBlockWidget::Awake() {
    MeasureBar();
}

// The template's width, taken once before any sample resizes the bar.
void DiagnosisBlockWidget::MeasureBar() {
    // Awake and Setup both come here, in either order; measuring again would take a resized bar
    // for the template.
    if (measured_) {
        return;
    }
    measured_ = true;
    if (engine::RectTransform* bar = BarRect(progressImage.Get())) {
        maxWidth_ = bar->SizeDelta().x;
    }
}

void DiagnosisBlockWidget::Setup(const IDiagnosisInfo& diagnosisInfo) {
    MeasureBar();
    const double milliseconds = diagnosisInfo.ElapsedTime().TotalMilliseconds();
    if (engine::Text* sample = sampleText.Get()) {
        sample->SetText(diagnosisInfo.SampleName());
    }
    if (engine::Text* time = timeText.Get()) {
        time->SetText(engine::FormatFixedInvariant(milliseconds, 2) + " ms");
    }
    engine::Image* image = progressImage.Get();
    if (image == nullptr) {
        return;
    }
    // Not capped: a sample over a second draws wider than the template.
    if (engine::RectTransform* bar = BarRect(image)) {
        // With a template 200 wide, 250 ms give 50 and 2,500 ms give 500.
        const float width = static_cast<float>(milliseconds / MaxMilliseconds) * maxWidth_;
        bar->SetSizeDelta({width, bar->SizeDelta().y});
    }
    const auto t =
        static_cast<float>(std::clamp(milliseconds, 0.0, MaxMilliseconds) / MaxMilliseconds);
    // At 500 ms t is 0.5 and the colour is 0.725, 0.575, 0.1.
    image->SetColor(engine::Color(0.6F + 0.25F * t, 0.85F - 0.55F * t, 0.1F, 1.0F));
}

}  // namespace game
