/*
 * Splits a subcommand's arguments into named options and plain words in one pass, stopping at the
 * first one that does not read and leaving the reason in problem.
 */
#include "ToolArguments.h"

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>

namespace ashcamp_tools {

std::optional<ToolArguments> ToolArguments::Read(int argc, char** argv, int first,
                                                 const std::vector<std::string>& known,
                                                 std::string& problem) {
    ToolArguments arguments;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (arg.rfind("--", 0) != 0) {
            arguments.words.push_back(arg);
            continue;
        }
        const std::string name = arg.substr(2);
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            problem = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            problem = arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like: "--out --data" stores
        // "--data" under "out".
        if (!arguments.options.emplace(name, argv[++i]).second) {
            problem = arg + " is given twice";
            return std::nullopt;
        }
    }
    return arguments;
}

// The fallback is for an absent option only; one given with an empty value returns that empty
// value.
std::string ToolArguments::Option(const std::string& name, std::string fallback) const {
    const auto found = options.find(name);
    return found != options.end() ? found->second : fallback;
}

}  // namespace ashcamp_tools

#endif
