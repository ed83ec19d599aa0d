// A dictionary that settings records and stored records can carry. At run time it is an ordinary map; for
// storage it hands its content over as two parallel lists, `mKeys` and `mValues`, because the record
// writers and readers only know fields and lists. Entries keep the order in which they were added, so a
// table written and read back walks in the same order and the written text does not depend on hashing.
//
// Storage goes through `Fields`: it fills the lists from the map, lets the visitor write or read them, then
// rebuilds the map from the lists and empties them. A writer thus sees the current entries; a reader that
// assigns the lists leaves the map holding what it read, and a reader that finds no lists leaves the map as
// it was. Keys need `std::hash` and `==`.
#pragma once

#include "platform/core/Log.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Common {

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class SerializedDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<value_type> entries) {
        for (const auto& e : entries)
            try_emplace(e.first, e.second);
    }
    SerializedDictionary(const SerializedDictionary& other)
        : _entries(other._entries), mKeys(other.mKeys), mValues(other.mValues) {
        Reindex();
    }
    SerializedDictionary(SerializedDictionary&& other)
        : _entries(std::move(other._entries)), mKeys(std::move(other.mKeys)), mValues(std::move(other.mValues)) {
        Reindex();
        other.clear();
    }
    SerializedDictionary& operator=(const SerializedDictionary& other) {
        if (this != &other) {
            std::list<value_type> entries(other._entries); // keys are const, so the list is rebuilt, not assigned
            _entries.swap(entries);
            mKeys = other.mKeys;
            mValues = other.mValues;
            Reindex();
        }
        return *this;
    }
    SerializedDictionary& operator=(SerializedDictionary&& other) {
        if (this != &other) {
            _entries = std::move(other._entries);
            mKeys = std::move(other.mKeys);
            mValues = std::move(other.mValues);
            Reindex();
            other.clear();
        }
        return *this;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    iterator find(const TKey& key) {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.end() : it->second;
    }
    const_iterator find(const TKey& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? _entries.cend() : const_iterator(it->second);
    }
    bool contains(const TKey& key) const { return _index.contains(key); }

    // Throws std::out_of_range when the key is missing.
    TValue& at(const TKey& key) {
        auto it = _index.find(key);
        if (it == _index.end())
            throw std::out_of_range("SerializedDictionary: key not found");
        return it->second->second;
    }
    const TValue& at(const TKey& key) const {
        auto it = _index.find(key);
        if (it == _index.end())
            throw std::out_of_range("SerializedDictionary: key not found");
        return it->second->second;
    }

    // Adds a default value when the key is missing.
    TValue& operator[](const TKey& key) { return try_emplace(key).first->second; }

    // Adds the entry unless the key is present; the flag tells whether it was added.
    template <class... Args> std::pair<iterator, bool> try_emplace(const TKey& key, Args&&... args) {
        auto found = _index.find(key);
        if (found != _index.end())
            return {found->second, false};
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        auto it = std::prev(_entries.end());
        _index.emplace(key, it);
        return {it, true};
    }
    template <class M> std::pair<iterator, bool> insert_or_assign(const TKey& key, M&& value) {
        auto [it, added] = try_emplace(key, std::forward<M>(value));
        if (!added)
            it->second = std::forward<M>(value);
        return {it, added};
    }

    std::size_t erase(const TKey& key) {
        auto it = _index.find(key);
        if (it == _index.end())
            return 0;
        _entries.erase(it->second);
        _index.erase(it);
        return 1;
    }
    void clear() {
        _entries.clear();
        _index.clear();
    }

    // Before writing: the lists become the entries in map order.
    void OnBeforeSerialize() {
        mKeys.clear();
        mValues.clear();
        mKeys.reserve(_entries.size());
        mValues.reserve(_entries.size());
        for (const auto& [key, value] : _entries) {
            mKeys.push_back(key);
            mValues.push_back(value);
        }
    }

    // After reading: the map becomes the lists' entries and the lists are emptied. A key given twice or a
    // key without a value stops the rebuild at that entry with a logged error; the entries before it stay
    // and the lists are kept as read, so the broken data can still be looked at.
    void OnAfterDeserialize() {
        clear();
        for (std::size_t i = 0; i < mKeys.size(); ++i) {
            if (i >= mValues.size()) {
                platform::Log::Error("SerializedDictionary: " + std::to_string(mKeys.size()) + " keys but only " +
                                     std::to_string(mValues.size()) + " values; entries from " + std::to_string(i) +
                                     " on are left out");
                return;
            }
            if (!try_emplace(mKeys[i], mValues[i]).second) {
                platform::Log::Error("SerializedDictionary: the key at entry " + std::to_string(i) +
                                     " is already present; entries from there on are left out");
                return;
            }
        }
        mKeys.clear();
        mValues.clear();
    }

    // The lists as they stand: empty between a rebuild and the next OnBeforeSerialize.
    const std::vector<TKey>& SerializedKeys() const { return mKeys; }
    const std::vector<TValue>& SerializedValues() const { return mValues; }

    template <class V> void Fields(V& v) {
        OnBeforeSerialize();
        v("mKeys", mKeys);
        v("mValues", mValues);
        OnAfterDeserialize();
    }

private:
    void Reindex() {
        _index.clear();
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            _index.emplace(it->first, it);
    }

    std::list<value_type> _entries;
    std::unordered_map<TKey, iterator, Hash, KeyEqual> _index;
    std::vector<TKey> mKeys;
    std::vector<TValue> mValues;
};

} // namespace Common
