/*
 * Decides the outcome of a load when it is asked for and delivers it later through the main-thread
 * queue. LoadAsync picks the picture or template and posts a task that holds the handle; the task
 * fills the handle, then runs the callbacks waiting on it.
 */
#include "platform/assets/TemplateLoader.h"

#include "platform/core/ThreadPool.h"

#include <utility>

namespace platform {

void TemplateLoadHandle::Completed(Callback callback) {
    if (!callback)
        return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    _callbacks.push_back(std::move(callback));
}

void TemplateLoadHandle::Complete(LoadStatus status, ObjectTemplate result) {
    _status = status;
    _result = std::move(result);
    // A callback may add another one to this handle; it then runs at once.
    std::vector<Callback> callbacks;
    // Emptying the handle's own list also frees what the callbacks captured once they have run; a
    // callback that holds its own handle would otherwise keep it alive.
    callbacks.swap(_callbacks);
    for (Callback& callback : callbacks)
        callback(*this);
}

void TemplateLoadHandle::CompletePicture(LoadStatus status, std::string picture) {
    _isPicture = true;
    _picture = std::move(picture);
    Complete(status, {});
}

void TemplateLoader::RegisterPicture(const std::string& address, std::string sprite) {
    _pictures[address] = std::move(sprite);
}

void TemplateLoader::Register(const std::string& address, ObjectTemplate objectTemplate) {
    _catalogue[address] = std::move(objectTemplate);
}

void TemplateLoader::SetFailing(const std::string& address, bool failing) {
    if (failing)
        _failing.insert(address);
    else
        _failing.erase(address);
}

std::shared_ptr<TemplateLoadHandle> TemplateLoader::LoadAsync(const std::string& address) {
    auto handle = std::make_shared<TemplateLoadHandle>();
    handle->_address = address;
    ++_loadsStarted;
    if (const auto picture = _pictures.find(address); picture != _pictures.end()) {
        // Settled now, as for a template below, and not at delivery: a Register or SetFailing call
        // after this point doesn't change a load under way.
        const bool ok = !picture->second.empty() && _failing.count(address) == 0;
        _mainThread.Post([handle, ok, sprite = picture->second]() mutable {
            handle->CompletePicture(ok ? LoadStatus::Succeeded : LoadStatus::Failed, ok ? std::move(sprite) : "");
        });
        return handle;
    }
    const auto found = _catalogue.find(address);
    const bool ok = found != _catalogue.end() && found->second.build && _failing.count(address) == 0;
    ObjectTemplate result = ok ? found->second : ObjectTemplate{};
    // The template is stored before Complete, so a callback that asks Loaded for this address
    // finds it. The task uses this loader, which has to live until the queue has run it.
    _mainThread.Post([this, handle, ok, result = std::move(result)]() mutable {
        if (ok)
            _loaded[handle->Address()] = result;
        handle->Complete(ok ? LoadStatus::Succeeded : LoadStatus::Failed, std::move(result));
    });
    return handle;
}

const ObjectTemplate* TemplateLoader::Loaded(const std::string& address) const {
    const auto found = _loaded.find(address);
    return found == _loaded.end() ? nullptr : &found->second;
}

} // namespace platform
