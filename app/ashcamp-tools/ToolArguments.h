#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ashcamp_tools {

// A subcommand's options ("--name value") and the words after them. Read returns none (with
// the reason) for an option it does not know, one without its value, or one given twice.
struct ToolArguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> words;

    static std::optional<ToolArguments> Read(int argc, char** argv, int first,
                                             const std::vector<std::string>& known,
                                             std::string& problem);

    std::string Option(const std::string& name, std::string fallback = {}) const;
    bool Has(const std::string& name) const { return options.count(name) != 0; }
};

// The exit codes of every subcommand.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

}  // namespace ashcamp_tools
