/*
 * Turns the text lines recorded by the SDK facade fake into name and context pairs, in the order
 * sent.
 */
#include "tests/platform/analytics/AnalyticsRig.h"

namespace game::analytics_test {

std::vector<SentEvent> AnalyticsRig::Events() const {
    std::vector<SentEvent> events;
    for (const std::string& line : vantrel.events) {
        // Only the first space separates, since a JSON context may hold more: `login {"a": 1}`
        // gives `login` and `{"a": 1}`.
        const auto space = line.find(' ');
        events.push_back({line.substr(0, space),
                          space == std::string::npos ? std::string() : line.substr(space + 1)});
    }
    return events;
}

std::vector<SentEvent> AnalyticsRig::EventsNamed(const std::string& name) const {
    std::vector<SentEvent> named;
    for (SentEvent& event : Events()) {
        if (event.name == name) {
            named.push_back(std::move(event));
        }
    }
    return named;
}

}  // namespace game::analytics_test
