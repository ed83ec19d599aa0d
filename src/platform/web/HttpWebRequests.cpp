#include "platform/web/HttpWebRequests.h"

#include "platform/core/Engine.h"
#include "platform/core/ThreadPool.h"
#include "platform/web/HttpLibrary.h"

#include <cctype>
#include <chrono>

namespace platform {

namespace {

struct SplitUrl {
    std::string origin; // scheme://host[:port]
    std::string target; // path and query, at least "/"
};

bool IsUrlCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '\\';
}

// Only plain http and https addresses with printable characters and no user part are sent.
std::optional<SplitUrl> Split(const std::string& url) {
    size_t schemeEnd = 0;
    if (url.rfind("http://", 0) == 0)
        schemeEnd = 7;
    else if (url.rfind("https://", 0) == 0)
        schemeEnd = 8;
    else
        return std::nullopt;
    for (char c : url)
        if (!IsUrlCharacter(c))
            return std::nullopt;
    const size_t authorityEnd = url.find_first_of("/?#", schemeEnd);
    const std::string authority = url.substr(schemeEnd, authorityEnd - schemeEnd);
    if (authority.empty() || authority.find('@') != std::string::npos)
        return std::nullopt;
    SplitUrl out{url.substr(0, schemeEnd) + authority, "/"};
    if (authorityEnd != std::string::npos) {
        std::string rest = url.substr(authorityEnd);
        rest = rest.substr(0, rest.find('#'));
        if (!rest.empty())
            out.target = rest.front() == '/' ? rest : "/" + rest;
    }
    return out;
}

WebErrorCode ErrorOf(httplib::Error error, bool ranOutOfTime) {
    switch (error) {
    case httplib::Error::ConnectionTimeout:
        return WebErrorCode::TimedOut;
    case httplib::Error::Read:
    case httplib::Error::Write:
        return ranOutOfTime ? WebErrorCode::TimedOut : WebErrorCode::TransferFailed;
    case httplib::Error::Connection:
    case httplib::Error::BindIPAddress:
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLLoadingCerts:
    case httplib::Error::SSLServerVerification:
        return WebErrorCode::ConnectionFailed;
    default:
        return WebErrorCode::TransferFailed;
    }
}

WebJsonResponse Failure(WebErrorCode code, std::string message) {
    WebJsonResponse out;
    out.error = code;
    out.errorMessage = std::move(message);
    return out;
}

} // namespace

HttpWebRequests::HttpWebRequests(Engine& engine)
    : _engine(engine), _alive(std::make_shared<bool>(true)), _workers(std::make_unique<ThreadPool>(2)) {}

HttpWebRequests::~HttpWebRequests() {
    *_alive = false;
    _workers.reset();
}

bool HttpWebRequests::IsOffline() const {
    return _offline || _engine.GetDevice().reachability == NetworkReachability::NotReachable;
}

void HttpWebRequests::WaitIdle() {
    _workers->WaitIdle();
}

void HttpWebRequests::GetText(const std::string& url, double timeoutSeconds, TextCallback done) {
    Send(Method::Get, url, timeoutSeconds, false, [done = std::move(done)](const WebJsonResponse& r) {
        if (done)
            done(r);
    });
}

void HttpWebRequests::GetJson(const std::string& url, double timeoutSeconds, JsonCallback done) {
    Send(Method::Get, url, timeoutSeconds, true, [done = std::move(done)](const WebJsonResponse& r) {
        if (done)
            done(r);
    });
}

void HttpWebRequests::Head(const std::string& url, double timeoutSeconds, TextCallback done) {
    Send(Method::Head, url, timeoutSeconds, false, [done = std::move(done)](const WebJsonResponse& r) {
        if (done)
            done(r);
    });
}

void HttpWebRequests::Send(Method method, const std::string& url, double timeoutSeconds, bool parseJson,
                           std::function<void(const WebJsonResponse&)> done) {
    MainThreadQueue& mainThread = _engine.MainThread();
    // An answer that reaches the main thread after this object is gone is dropped, so a caller's chain of
    // requests (the country lookup) never calls into a destroyed object.
    auto answer = [&mainThread, alive = _alive, done = std::move(done)](WebJsonResponse response) {
        mainThread.Post([alive, done, response = std::move(response)] {
            if (*alive)
                done(response);
        });
    };
    if (IsOffline()) {
        answer(Failure(WebErrorCode::Offline, "No network connection"));
        return;
    }
    auto split = Split(url);
    if (!split) {
        answer(Failure(WebErrorCode::InvalidUrl, "Only http:// and https:// addresses can be requested"));
        return;
    }
    const double seconds = timeoutSeconds > 0 ? timeoutSeconds : DefaultWebTimeoutSeconds;
    _workers->Queue([method, split = std::move(*split), seconds, parseJson, answer = std::move(answer)] {
        const auto timeout = std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6));
        httplib::Client client(split.origin);
        client.set_connection_timeout(timeout);
        client.set_read_timeout(timeout);
        client.set_write_timeout(timeout);

        const auto start = std::chrono::steady_clock::now();
        httplib::Result result = method == Method::Head ? client.Head(split.target) : client.Get(split.target);
        if (!result) {
            const bool ranOutOfTime = std::chrono::steady_clock::now() - start >= timeout;
            answer(Failure(ErrorOf(result.error(), ranOutOfTime), httplib::to_string(result.error())));
            return;
        }
        WebJsonResponse response;
        response.status = result->status;
        response.body = std::move(result->body);
        if (parseJson && response.Succeeded()) {
            response.json = nlohmann::json::parse(response.body, nullptr, false);
            if (response.json.is_discarded()) {
                response.json = nullptr;
                response.error = WebErrorCode::InvalidJson;
                response.errorMessage = "The answer is not JSON";
            }
        }
        answer(std::move(response));
    });
}

} // namespace platform
