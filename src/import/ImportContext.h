// What a table's parse reaches: the run's log, the settings files, the typed converters and the keyword
// converter. One per import run, made by the pipeline (or by a test).
#pragma once

namespace Tools {
class StringToTypeConverter;
}

namespace Tools::Import {

class ImportLog;
class SettingsStore;
class ConfigDataConverter;

struct ImportContext {
    ImportLog& log;
    SettingsStore& store;
    const ConfigDataConverter& converter;
    const StringToTypeConverter& stringToType;
};

} // namespace Tools::Import
