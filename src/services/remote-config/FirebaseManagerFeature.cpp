/*
 * Picks the key for the current mode and looks it up among the active values; GetValue takes a key
 * exactly as given and adds no suffix.
 */
#include "services/remote-config/FirebaseManagerFeature.h"

#include "framework/dev/DevFeature.h"

namespace RemoteConfig {

std::string FirebaseManagerFeature::KeyFor(const std::string& key, bool developerMode) {
    return developerMode && key != GroupKey ? key + DevSuffix : key;
}

std::string FirebaseManagerFeature::KeyFor(const std::string& key) const {
    return KeyFor(key, framework::DevFeature::IsOn(_dev.Get()));
}

std::string FirebaseManagerFeature::GetValue(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

// Replaces the whole map, so a key missing from the new values reads as empty afterwards.
void FirebaseManagerFeature::Activate(std::map<std::string, std::string> values) {
    _values = std::move(values);
    _activated = true;
}

} // namespace RemoteConfig
