/*
 * Turns the argument list into a LaunchOptions in one pass from left to right, and holds the usage
 * text. Flags write straight into the caller's struct, so fields that no flag names keep what they
 * held, and a repeated flag leaves its last value. The first bad flag or value stops the pass with
 * a message in error; what earlier flags wrote stays in place.
 */
#include "platform/app/LaunchOptions.h"

#include "platform/core/Clock.h"

#include <charconv>

namespace platform {

namespace {
// from_chars stops at the first character it can't use, so the end pointer must also reach the end
// of the text: "12x" parses 12 but is refused. Empty text, a leading space or plus sign and a
// number too big for T fail as well, and so does a minus sign when T is unsigned.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
} // namespace

bool ParseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the flag's value and moves i onto it, so the loop goes on
        // behind it: with --seed 7 --offline, i goes 0, 1 and then 2. The value is taken whatever
        // it looks like, even when it starts with dashes.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--offline") {
            out.offline = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir))
                return false;
        } else if (a == "--cloud-dir") {
            if (!value(out.cloudDir))
                return false;
        } else if (a == "--script") {
            if (!value(out.script))
                return false;
        } else if (a == "--scene") {
            if (!value(out.scene))
                return false;
        } else if (a == "--seed") {
            if (!value(v))
                return false;
            if (!ParseNumber(v, out.seed)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return false;
            }
        } else if (a == "--frames") {
            if (!value(v))
                return false;
            // Parsed into a signed local first, so out.frames is set only by a good value; 0 is
            // accepted and differs from no --frames.
            int64_t n = 0;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames takes a whole number of frames, not '" + v + "'";
                return false;
            }
            out.frames = n;
        } else if (a == "--start-time") {
            if (!value(v))
                return false;
            int64_t ticks = 0;
            if (!ParseIso8601(v.c_str(), ticks)) {
                error = "--start-time takes an ISO-8601 time such as 2026-12-26T08:00:00, not '" + v + "'";
                return false;
            }
            out.startUtcTicks = ticks;
        } else {
            error = "unknown flag '" + a + "'";
            return false;
        }
    }
    return true;
}

std::string LaunchOptionsUsage() {
    return "usage: merge-game [--headless] [--data-dir DIR] [--cloud-dir DIR] [--offline] [--seed N]\n"
           "                  [--start-time ISO-8601] [--frames N] [--script FILE] [--scene NAME]\n"
           "  --headless     run without a window on a manual clock (fixed 1/60 s steps)\n"
           "  --data-dir     persistent data folder (default: $XDG_DATA_HOME/merge-game)\n"
           "  --cloud-dir    folder of the local cloud account (default: <data-dir>-cloud)\n"
           "  --offline      no network: cloud and web requests fail\n"
           "  --seed         seed of the random source\n"
           "  --start-time   start of the manual clock in headless runs (local zone from TZ)\n"
           "  --frames       run this many frames, then exit\n"
           "  --script       run the commands of FILE (headless)\n"
           "  --scene        open the scene NAME first instead of the game's first scene\n";
}

} // namespace platform
