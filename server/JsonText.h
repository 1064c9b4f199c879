#pragma once

#include <string_view>

namespace localserver {

// Whether outside input is a JSON object, read within the record layer's size and depth
// limits as ParseBoundedJson reads it, but without building a document that only this check
// would use.
bool IsJsonObjectText(std::string_view text);

}  // namespace localserver
