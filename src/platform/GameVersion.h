#pragma once

#include <string>

namespace game {
class IVantrelWrapper;
}  // namespace game

// The game's version text; it reads the SDK's identity, so it sits in the SDK's layer.
namespace game::Helper {

// "v<application version> (<build number>)", the version as the maker's SDK holds it. Before
// the SDK has started the version is unknown: logged, and left empty.
std::string GetGameVersion(const IVantrelWrapper& vantrel);

}  // namespace game::Helper
