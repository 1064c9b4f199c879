/*
 * Looks up single values and joins all of them into one line for the error text.
 */
#include "platform/LocalCrashReportMetadata.h"

namespace game {

std::string LocalCrashReportMetadata::GetCustomMetadata(const std::string& key) const {
    const auto found = metadata_.find(key);
    return found != metadata_.end() ? found->second : std::string();
}

std::string LocalCrashReportMetadata::Describe() const {
    std::string text;
    for (const auto& [key, value] : metadata_) {
        // The first pair gets no separator: A=1 and B=2 give "A=1, B=2".
        text += (text.empty() ? "" : ", ") + key + "=" + value;
    }
    return text;
}

}  // namespace game
