// A list filled by type: `InjectList<IGameEvent> _events{this};` receives every registered component that
// is an IGameEvent, grouped by class (classes in the order they first registered, each class's components
// in registration order). It is filled once and never refreshed: later components are not added, and an
// entry reads as none once its component is destroyed. A list whose type has no registered component stays
// empty for good.
#pragma once

#include "framework/InjectedField.h"

#include <cstddef>
#include <iterator>

namespace framework {

template <class T> class InjectList final : public InjectedField {
public:
    template <class C>
    explicit InjectList(C* owner, const InjectOptions& options = {}) : InjectedField(owner, options) {}

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    T* operator[](size_t index) const { return _items[index].Get(); }
    // An author-set list; the injection pass keeps it.
    InjectList& operator=(const std::vector<T*>& values) {
        _items.clear();
        for (T* value : values)
            _items.push_back(HeldReference<T>::Of(value));
        _assigned = true;
        return *this;
    }

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;
        explicit iterator(typename std::vector<HeldReference<T>>::const_iterator it) : _it(it) {}
        T* operator*() const { return _it->Get(); }
        iterator& operator++() {
            ++_it;
            return *this;
        }
        bool operator==(const iterator& other) const = default;

    private:
        typename std::vector<HeldReference<T>>::const_iterator _it;
    };
    iterator begin() const { return iterator(_items.begin()); }
    iterator end() const { return iterator(_items.end()); }

private:
    // No component's class is the list type, so a list that found nothing waits for ever.
    const TypeKey& DeclaredType() const override { return TypeKeyOf<InjectList<T>>(); }
    bool HasValue() const override { return _assigned; }
    bool Resolve(TypeResolver& resolver) override {
        // Checked here rather than on the class, so a field may name a class that is only declared yet.
        static_assert(std::is_polymorphic_v<T>, "injected types are components or interfaces with virtual functions");
        // Only framework components register for injection: an engine component of another kind is never
        // found, so naming one is an error here rather than a field that silently stays empty.
        static_assert(!std::is_base_of_v<platform::Component, T> || std::is_base_of_v<DefaultBehaviour, T>,
                      "engine components that are not framework components cannot be injected; hand them over");
        std::vector<DefaultBehaviour*> found;
        if (resolver.FindAll(TypeKeyOf<T>(), found)) {
            _pending.clear();
            for (DefaultBehaviour* behaviour : found)
                _pending.push_back(HeldReference<T>::Of(dynamic_cast<T*>(behaviour)));
            _pendingSet = true;
            return true;
        }
        // The single lookup of the list type itself, which never succeeds; it logs like any failed lookup.
        return resolver.Find(DeclaredType()) != nullptr;
    }
    void ApplyPending() override {
        if (!_assigned && _pendingSet) {
            _items = std::move(_pending);
            _assigned = true;
        }
        _pending.clear();
        _pendingSet = false;
    }

    std::vector<HeldReference<T>> _items;
    bool _assigned = false;
    std::vector<HeldReference<T>> _pending;
    bool _pendingSet = false;
};

} // namespace framework
