/*
 * Appends each message to one ordered list of entries, echoing it first when asked, and keeps a
 * running error count beside the list.
 */
#include "import/ImportLog.h"

#include "platform/core/Log.h"

namespace Tools::Import {

void ImportLog::Info(std::string text) {
    if (_echo)
        platform::Log::Info(text);
    // The echo has to come before this, as the text is moved into the entry.
    _entries.push_back(ImportLogEntry{false, std::move(text)});
}

void ImportLog::Error(std::string text) {
    if (_echo)
        platform::Log::Error(text);
    ++_errors;
    _entries.push_back(ImportLogEntry{true, std::move(text)});
}

bool ImportLog::Contains(std::string_view fragment) const {
    for (const ImportLogEntry& entry : _entries)
        if (entry.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace Tools::Import
