#pragma once

namespace engine {
class Text;
}

namespace game {

class IConfigsService;
class ILocalizationService;
class ProgressBar;

// The bar and time text of a producer's widget: full, a green bar and "FULL"; otherwise a light
// blue bar at the progress with the time to the next unit.
struct ProduceProgressView {
    ProgressBar* bar = nullptr;
    engine::Text* progressText = nullptr;

    void Show(IConfigsService* configsService, ILocalizationService* localizationService, bool full,
              float progress, int secondsLeft) const;
};

}  // namespace game
