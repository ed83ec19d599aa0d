// IWebRequests over cpp-httplib. Requests run on two worker threads of their own, not on the engine's
// pool, so that a slow server (a request may wait for its whole time-out) never holds up the engine's
// own work; answers go back through the engine's main-thread queue. The time-out bounds the connection
// and every wait for data. The engine must outlive this object; destroying it waits for the requests in
// flight, each bounded by its time-out, and drops the answers not yet delivered.
#pragma once

#include "platform/web/IWebRequests.h"

#include <memory>

namespace platform {

class Engine;
class ThreadPool;

class HttpWebRequests final : public IWebRequests {
public:
    explicit HttpWebRequests(Engine& engine);
    ~HttpWebRequests() override;
    HttpWebRequests(const HttpWebRequests&) = delete;
    HttpWebRequests& operator=(const HttpWebRequests&) = delete;

    void GetText(const std::string& url, double timeoutSeconds, TextCallback done) override;
    void GetJson(const std::string& url, double timeoutSeconds, JsonCallback done) override;
    void Head(const std::string& url, double timeoutSeconds, TextCallback done) override;

    void SetOffline(bool offline) override { _offline = offline; }
    bool IsOffline() const override;

    // Blocks until every request sent so far has finished and its answer waits in the main-thread queue.
    void WaitIdle();

private:
    enum class Method { Get, Head };
    void Send(Method method, const std::string& url, double timeoutSeconds, bool parseJson,
              std::function<void(const WebJsonResponse&)> done);

    Engine& _engine;
    bool _offline = false;
    std::shared_ptr<bool> _alive; // read and cleared on the main thread only
    std::unique_ptr<ThreadPool> _workers;
};

} // namespace platform
