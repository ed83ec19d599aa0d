// A cpp-httplib server on 127.0.0.1 at a free port for the web tests. Add routes through Routes(), then
// Start(). It stops when it goes out of scope, and by itself after a while should a test hang, so it
// never outlives its test. Handlers that must hold an answer back wait on Held(), which ends when the
// server stops.
#pragma once

#include "platform/web/HttpLibrary.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace webtest {

class LoopbackServer {
public:
    LoopbackServer() {
        // Noted before the handler runs, so a request is on the list by the time its answer is out.
        _server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            std::lock_guard lock(_mutex);
            _paths.push_back(request.method + " " + request.path);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Routes() { return _server; }

    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server.listen_after_bind(); });
        // httplib's stop() does nothing until the listener is running, so a stop that came too early would
        // leave the listener (and the join in Stop) waiting for ever: wait here until it runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        _watchdog = std::thread([this] {
            std::unique_lock lock(_mutex);
            _stopWake.wait_for(lock, std::chrono::seconds(30), [this] { return _stopping; });
            lock.unlock();
            _server.stop();
        });
    }

    void Stop() {
        {
            std::lock_guard lock(_mutex);
            if (_stopping && !_listener.joinable())
                return;
            _stopping = true;
        }
        _stopWake.notify_all();
        if (_watchdog.joinable())
            _watchdog.join();
        _server.stop();
        if (_listener.joinable())
            _listener.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    int Port() const { return _port; }

    // Every request served so far as "METHOD /path".
    std::vector<std::string> Requests() {
        std::lock_guard lock(_mutex);
        return _paths;
    }

    // Blocks a handler until the server stops (at most 10 seconds).
    void Held() {
        std::unique_lock lock(_mutex);
        _stopWake.wait_for(lock, std::chrono::seconds(10), [this] { return _stopping; });
    }

private:
    httplib::Server _server;
    std::thread _listener;
    std::thread _watchdog;
    std::mutex _mutex;
    std::condition_variable _stopWake;
    bool _stopping = false;
    int _port = 0;
    std::vector<std::string> _paths;
};

} // namespace webtest
