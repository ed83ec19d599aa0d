// Stand-ins for the record writer and reader in tests: a writer copies every visited field into a store by
// name (remembering the order), a reader assigns the fields it finds in a store and leaves the others alone.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

namespace TestSupport {

struct FieldStore {
    std::map<std::string, std::any> values;
    std::vector<std::string> order;
};

struct StoreWriter {
    FieldStore& store;
    template <class T> void operator()(const char* name, T& value) {
        store.values[name] = value;
        store.order.push_back(name);
    }
};

struct StoreReader {
    const FieldStore& store;
    template <class T> void operator()(const char* name, T& value) {
        auto it = store.values.find(name);
        if (it != store.values.end())
            value = std::any_cast<T>(it->second);
    }
};

template <class Record> FieldStore Write(Record& record) {
    FieldStore store;
    StoreWriter writer{store};
    record.Fields(writer);
    return store;
}

template <class Record> void Read(Record& record, const FieldStore& store) {
    StoreReader reader{store};
    record.Fields(reader);
}

} // namespace TestSupport
