// The command line of `merge-game`: where the data lives, how the clock and randomness start, and what a
// headless run does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct LaunchOptions {
    bool headless = false;
    std::string dataDir;  // persistent data folder and key-value store
    std::string cloudDir; // where the local cloud account keeps its accounts
    bool offline = false;
    uint64_t seed = 1;
    std::optional<int64_t> startUtcTicks; // manual clock start (headless)
    std::optional<int64_t> frames;
    std::string script;
    std::string scene; // the first scene to open; empty for the game's own
    bool help = false;
};

// Parses argv (without the program name). False with a message on a bad flag or value.
bool ParseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
std::string LaunchOptionsUsage();

} // namespace platform
