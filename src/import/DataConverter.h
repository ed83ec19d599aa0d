// The typed value converters the parsers use for single cells, looked up by exact type: integers, floats,
// integer pairs and the game's own values (an item text, a list of item texts, a reach-level quest). Every
// number is read in the invariant form whatever the machine's locale: optional blanks and sign, digits, for
// a float an optional "." fraction and exponent; a group separator ("1,000") or a decimal comma ("0,25") is
// not a number.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Tools::Import {

class ImportLog;

class DataConverter {
public:
    virtual ~DataConverter() = default;
    virtual std::type_index Type() const = 0;
    virtual std::string_view TypeName() const = 0;

protected:
    // Error entry: the data converter's prefix and the message.
    static void LogError(ImportLog& log, std::string_view message);
};

// A readable name of a type for the messages ("int", "Items::Data::ItemTypeAndLevel").
std::string ReadableTypeName(const std::type_info& type);

template <class T> class TypedDataConverter : public DataConverter {
public:
    std::type_index Type() const final { return typeid(T); }
    // True with the value when the text converts; false leaves result as it was.
    virtual bool TryConvert(std::string_view rawData, T& result) const = 0;
};

// Plain invariant-form numbers, shared by the converters, the typed rows and the parsers.
bool ParseInvariantInt(std::string_view text, int& value);
bool ParseInvariantInt64(std::string_view text, long long& value);
bool ParseInvariantFloat(std::string_view text, float& value);

class ConfigDataConverter {
public:
    explicit ConfigDataConverter(ImportLog& log) : _log(&log) {}

    // Converters are tried by exact type; the first one added for a type is the only one used.
    void Add(std::unique_ptr<DataConverter> converter) { _converters.push_back(std::move(converter)); }

    // value starts as T's default; false (nothing logged) when the text does not convert; with no converter
    // of type T, "Cant find converter of type <name>" is logged and the answer is false.
    template <class T> bool TryConvert(std::string_view rawData, T& value) const {
        value = T{};
        const DataConverter* found = Find(typeid(T));
        if (!found) {
            LogMissing(ReadableTypeName(typeid(T)));
            return false;
        }
        T result{};
        if (!static_cast<const TypedDataConverter<T>*>(found)->TryConvert(rawData, result))
            return false;
        value = std::move(result);
        return true;
    }
    // The value, or T's default with "Can't convert input value <text> to type <name>" logged.
    template <class T> T Convert(std::string_view rawData) const {
        T value{};
        const DataConverter* found = Find(typeid(T));
        if (!found) {
            LogMissing(ReadableTypeName(typeid(T)));
            return value;
        }
        if (!static_cast<const TypedDataConverter<T>*>(found)->TryConvert(rawData, value)) {
            LogFailed(rawData, found->TypeName());
            return T{};
        }
        return value;
    }

private:
    const DataConverter* Find(std::type_index type) const;
    void LogMissing(std::string_view typeName) const;
    void LogFailed(std::string_view rawData, std::string_view typeName) const;

    ImportLog* _log;
    std::vector<std::unique_ptr<DataConverter>> _converters;
};

} // namespace Tools::Import
