// A list of listeners that answer through a typed interface (a veto, a claim), asked in the order they were
// added. A listener is added by reference and stays until the Connection it was given is dropped (its owner
// keeps it and drops it in OnDestroyed, or lets it go with itself); a connection outliving its list is
// harmless. Asking works on a snapshot of the list, as an Event's raise does: a listener added while the list
// is asked is first asked the next time, one dropped while the list is asked is not asked again. For the
// main thread only.
//
//     _generateVeto = _items->AddGenerateItemResultListener(*this);
//     const bool allowed = list.All([&](IGenerateVeto& veto) { return veto.AllowsGenerate(item); });
#pragma once

#include "framework/Event.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace framework {

template <class Listener> class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    [[nodiscard]] Connection Add(Listener& listener) {
        auto entry = std::make_shared<Entry>(Entry{&listener, true});
        _state->entries.push_back(entry);
        std::weak_ptr<State> state = _state;
        return Connection([state, entry] {
            entry->alive = false;
            if (auto held = state.lock())
                std::erase(held->entries, entry);
        });
    }

    size_t Size() const { return _state->entries.size(); }
    bool Empty() const { return _state->entries.empty(); }

    // True when `ask(listener)` answers true for every listener; stops at the first false.
    template <class Ask> bool All(Ask&& ask) const {
        return !FindFirst([&](Listener& listener) { return !ask(listener); });
    }
    // True when `ask(listener)` answers true for one listener; stops there.
    template <class Ask> bool Any(Ask&& ask) const { return FindFirst(ask); }

private:
    struct Entry {
        Listener* listener;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };

    template <class Ask> bool FindFirst(Ask&& ask) const {
        const std::vector<std::shared_ptr<Entry>>& entries = _state->entries;
        const size_t count = entries.size();
        if (count == 0)
            return false;
        // The board asks its vetoes for every pair it judges: a short list is copied on the stack.
        constexpr size_t InPlace = 4;
        std::array<std::shared_ptr<Entry>, InPlace> few;
        std::vector<std::shared_ptr<Entry>> many;
        if (count <= InPlace)
            std::copy(entries.begin(), entries.end(), few.begin());
        else
            many = entries;
        for (size_t i = 0; i < count; ++i) {
            const Entry& entry = count <= InPlace ? *few[i] : *many[i];
            if (entry.alive && ask(*entry.listener))
                return true;
        }
        return false;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace framework
