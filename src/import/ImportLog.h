// What one import run says: information and error entries in order, each echoed to the log as it comes.
// A table's parse counts the errors logged while it ran; a table with any error writes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Import {

// The prefixes of the importer's messages.
inline constexpr std::string_view TableParserPrefix = "<color=#C2371B>Remote Config Table Parser:</color> ";
inline constexpr std::string_view DataConverterPrefix = "<color=#C2371B>Remote Config Data Converter:</color> ";

struct ImportLogEntry {
    bool error = false;
    std::string text;
};

class ImportLog {
public:
    // echo: also write each entry to the game's log (platform::Log) as it comes.
    explicit ImportLog(bool echo = true) : _echo(echo) {}

    void Info(std::string text);
    void Error(std::string text);

    const std::vector<ImportLogEntry>& Entries() const { return _entries; }
    size_t ErrorCount() const { return _errors; }
    // True when some entry's text contains the fragment (for tests and the command's summary).
    bool Contains(std::string_view fragment) const;

private:
    bool _echo;
    size_t _errors = 0;
    std::vector<ImportLogEntry> _entries;
};

} // namespace Tools::Import
