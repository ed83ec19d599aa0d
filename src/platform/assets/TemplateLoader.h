// Loads object templates and pictures by address in the background, the way packaged asset bundles load on a phone: a
// load returns a handle at once and completes on the main thread in a later frame (through the engine's
// main-thread queue, drained at the start of every frame), never inside the call that started it. Templates
// are registered under their address by the builders that make them; an address nobody registered, or one
// marked as failing, completes its handle as failed. A template that loaded once stays loaded. A picture is
// the name of a sprite of the sprite table, packaged under its own address.
#pragma once

#include "platform/core/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

class MainThreadQueue;

enum class LoadStatus { Pending, Succeeded, Failed };

class TemplateLoadHandle {
public:
    using Callback = std::function<void(TemplateLoadHandle&)>;

    const std::string& Address() const { return _address; }
    LoadStatus Status() const { return _status; }
    bool IsDone() const { return _status != LoadStatus::Pending; }
    // The loaded template; none unless the load succeeded.
    const ObjectTemplate* Result() const {
        return _status == LoadStatus::Succeeded && !_isPicture ? &_result : nullptr;
    }
    // The loaded picture's sprite name; none unless a picture's load succeeded.
    const std::string* Picture() const { return _status == LoadStatus::Succeeded && _isPicture ? &_picture : nullptr; }
    // Runs when the load completes, in the order added; at once when it is complete already.
    void Completed(Callback callback);

private:
    friend class TemplateLoader;
    void Complete(LoadStatus status, ObjectTemplate result);
    void CompletePicture(LoadStatus status, std::string picture);

    std::string _address;
    LoadStatus _status = LoadStatus::Pending;
    ObjectTemplate _result;
    bool _isPicture = false;
    std::string _picture;
    std::vector<Callback> _callbacks;
};

class TemplateLoader {
public:
    explicit TemplateLoader(MainThreadQueue& mainThread) : _mainThread(mainThread) {}

    void Register(const std::string& address, ObjectTemplate objectTemplate);
    void RegisterPicture(const std::string& address, std::string sprite);
    // Makes every later load of the address fail (a bundle that is missing or broken on the device).
    void SetFailing(const std::string& address, bool failing);
    // Starts a load of a template or a picture; the handle completes in a later frame on the main thread.
    std::shared_ptr<TemplateLoadHandle> LoadAsync(const std::string& address);
    // The template when a load of the address has completed successfully before; none otherwise.
    const ObjectTemplate* Loaded(const std::string& address) const;
    // Loads started so far, for tests that count them.
    int LoadsStarted() const { return _loadsStarted; }

private:
    MainThreadQueue& _mainThread;
    std::map<std::string, ObjectTemplate> _catalogue;
    std::map<std::string, std::string> _pictures;
    std::set<std::string> _failing;
    std::map<std::string, ObjectTemplate> _loaded;
    int _loadsStarted = 0;
};

} // namespace platform
