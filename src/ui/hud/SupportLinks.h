#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/schema/References.h"
#include "ui/hud/SupportConfig.h"

namespace game {

class ISupportDetails;

// The addresses a support request opens, built from the shipped support record and the
// player's details. Every filled-in value is URL-escaped.
namespace SupportLinks {

// Form-encodes the text, with spaces as "%20" rather than "+".
std::string GetEscapeUrl(std::string_view url);
// The record, or none (logged, naming the asset) when it is missing or incomplete.
const SupportConfig* Usable(const engine::AssetRef<SupportConfig>& record, std::string_view user);
std::string MailUrl(const SupportConfig& config, const ISupportDetails& details);
std::string HelpDeskFormUrl(const SupportConfig& config, const ISupportDetails& details);

}  // namespace SupportLinks
}  // namespace game
