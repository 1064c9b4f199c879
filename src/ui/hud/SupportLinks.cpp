/*
 * Checks the support record and builds the mail and help desk URLs from it. Callers are expected
 * to pass a record through Usable first and give the result to MailUrl or HelpDeskFormUrl, which
 * do no checks of their own. Both fill numbered placeholders through Fill but escape at different
 * moments, because one pattern is plain text and the other is already a URL.
 */
#include "ui/hud/SupportLinks.h"

#include <array>

#include "engine/core/Log.h"
#include "foundation/contracts/platform/ISupportDetails.h"
#include "foundation/utils/Constants.h"

namespace game::SupportLinks {
namespace {

// Fill accepts a single digit below this count, and both callers pass exactly this many values.
constexpr std::size_t kFormValues = 5;

// One pass over the pattern, so a value that itself reads "{1}" is never filled again.
std::string Fill(std::string_view pattern, const std::array<std::string, kFormValues>& values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // "{4}" is replaced, while "{5}", "{12}" or a "{1" cut off at the end is copied as it
        // stands.
        const bool placeholder =
            pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 1] >= '0' &&
            pattern[at + 1] < static_cast<char>('0' + kFormValues) && pattern[at + 2] == '}';
        if (placeholder) {
            text += values[static_cast<std::size_t>(pattern[at + 1] - '0')];
            // Together with the loop's own step this passes the three characters of the
            // placeholder.
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

// Order and repetition do not matter; each of "{0}" to "{4}" must occur at least once.
bool HasEveryPlaceholder(std::string_view pattern) {
    for (std::size_t i = 0; i < kFormValues; ++i) {
        if (pattern.find("{" + std::to_string(i) + "}") == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string GetEscapeUrl(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(url.size() * 3);
    for (const char c : url) {
        // The unsigned value keeps the table index in range for bytes above 127: 0xC3 gives 12 and
        // 3, hence "%C3". A percent sign is escaped too, so text must pass through here only once.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' ||
                           c == '*';
        if (plain) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

const SupportConfig* Usable(const engine::AssetRef<SupportConfig>& record, std::string_view user) {
    const SupportConfig* config = record.Get();
    if (config == nullptr) {
        engine::log::Error(std::string(user) + ": the support record \"" + record.Key() +
                           "\" cannot be read; support is not offered");
        return nullptr;
    }
    // The record is accepted or refused as a whole, so a missing community link also disables mail
    // and the form.
    if (config->supportEmail.empty() || config->communityLink.empty() ||
        !HasEveryPlaceholder(config->helpDeskForm)) {
        engine::log::Error(std::string(user) + ": the support record \"" + record.Key() +
                           "\" lacks the address, the community link or a placeholder of the "
                           "form; support is not offered");
        return nullptr;
    }
    return config;
}

std::string MailUrl(const SupportConfig& config, const ISupportDetails& details) {
    // The order differs from the form's: {0} is the device model and {3} the account id. The
    // values go in raw because the whole body is escaped below.
    const std::string body =
        Fill(Constants::Support::SupportEmailBody,
             {details.DeviceModel(), details.OperatingSystem(), details.GameVersion(),
              details.AccountId(), details.DeviceUniqueIdentifier()});
    return "mailto:" + config.supportEmail +
           "?subject=" + GetEscapeUrl(Constants::Support::SupportEmailSubject) +
           "&body=" + GetEscapeUrl(body);
}

std::string HelpDeskFormUrl(const SupportConfig& config, const ISupportDetails& details) {
    // Only the values are escaped; escaping the finished text would also encode the separators of
    // the form's URL.
    return Fill(config.helpDeskForm,
                {GetEscapeUrl(details.AccountId()), GetEscapeUrl(details.DeviceUniqueIdentifier()),
                 GetEscapeUrl(details.GameVersion()), GetEscapeUrl(details.DeviceModel()),
                 GetEscapeUrl(details.OperatingSystem())});
}

}  // namespace game::SupportLinks
