// A parser bound to one settings record in one file under data/: Settings() is the record as this run sees
// it (read on first use in each parse; a new record when the file is missing), and SettingsSetDirty()
// writes it back (held until the table has imported whole).
#pragma once

#include "import/SettingsStore.h"
#include "import/TableParser.h"

#include <optional>
#include <string>
#include <utility>

namespace Tools::Import {

template <class T> class ConcreteDataParser : public TableParser {
protected:
    explicit ConcreteDataParser(std::string settingsPath) : _path(std::move(settingsPath)) {}

    const std::string& SettingsPath() const { return _path; }

    T& Settings() {
        if (!_settings || _loadedFor != &Store()) {
            _settings.emplace();
            Store().Read(_path, *_settings, Log());
            _loadedFor = &Store();
        }
        return *_settings;
    }
    void SettingsSetDirty() { Store().Write(_path, Settings()); }

    // Each parse starts from the file again.
    void OnBeforeParse(const Table& table) override {
        (void)table;
        _settings.reset();
    }

private:
    std::string _path;
    std::optional<T> _settings;
    const SettingsStore* _loadedFor = nullptr;
};

} // namespace Tools::Import
