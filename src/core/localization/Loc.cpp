/*
 * Looks terms up in one installed LanguageSource shared by the whole program and formats
 * parameters into them. Every lookup goes through Translation, and KeptLocalizedText uses the
 * version number to avoid repeating that work.
 */
#include "core/localization/Loc.h"

#include "core/localization/LanguageSource.h"

#include "platform/core/Log.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <optional>

namespace Localization {

namespace {

// The reference lets SetSource replace the pointer in place. Being local to the function, it is
// created on first use.
std::shared_ptr<const LanguageSource>& Installed() {
    static std::shared_ptr<const LanguageSource> source;
    return source;
}

std::optional<std::string> Translation(std::string_view key) {
    const auto& source = Installed();
    return source ? source->Translate(key) : std::nullopt;
}

} // namespace

void Loc::SetSource(std::shared_ptr<const LanguageSource> source) {
    Installed() = std::move(source);
}

const std::shared_ptr<const LanguageSource>& Loc::Source() {
    return Installed();
}

uint64_t Loc::Version() {
    const auto& source = Installed();
    return source ? source->Version() : 0;
}

const std::string& KeptLocalizedText::Get(std::string_view key, const std::string& parameter) {
    const uint64_t version = Loc::Version();
    // The version covers a new source, table or language; the key and parameter cover the caller's
    // own inputs.
    if (!_made || version != _version || key != _key || parameter != _parameter) {
        _text = Loc::Localize(key, parameter);
        _made = true;
        _version = version;
        _key = key;
        _parameter = parameter;
    }
    // The reference is to the kept text, which a later Get may overwrite.
    return _text;
}

std::string Loc::Localize(std::string_view key) {
    std::optional<std::string> text = Translation(key);
    return text ? std::move(*text) : std::string(key);
}

std::string Loc::Localize(std::string_view key, const std::vector<std::string>& parameters) {
    std::optional<std::string> text = Translation(key);
    if (!text)
        return std::string(key);
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& parameter : parameters)
        arguments.push_back(parameter);
    try {
        // With the parameter "Ann", "Hi {0}" gives "Hi Ann"; "Hi {1}" throws, because there is
        // only one argument.
        return fmt::vformat(*text, arguments);
    } catch (const fmt::format_error& e) {
        platform::Log::Error(
            fmt::format("Localization: the text of \"{0}\" is not a valid format ({1}): {2}", key, e.what(), *text));
        // A bad translation is shown raw, with its placeholders, rather than ending the caller
        // with an exception.
        return std::move(*text);
    }
}

std::string Loc::Localize(std::string_view key, const std::string& parameter) {
    return Localize(key, std::vector<std::string>{parameter});
}

} // namespace Localization
