// Web requests as the game asks for them: GET a text, GET a JSON document, HEAD a page, each with a
// time-out, each answering later on the main thread. An offline switch makes every request fail at once
// as it would without a connection.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace platform {

// The numbers are part of what the game may log; they never change.
enum class WebErrorCode {
    None = 0,
    Offline = 1,          // the switch is on or the device reports no network; nothing was sent
    InvalidUrl = 2,       // only http:// and https:// addresses are sent
    ConnectionFailed = 3, // no route, refused, name not found, TLS failure
    TimedOut = 4,
    TransferFailed = 5, // the connection broke while sending or reading
    InvalidJson = 6,    // a successful answer whose body is not JSON
};

struct WebResponse {
    int status = 0; // the HTTP status; 0 when no answer came
    std::string body;
    WebErrorCode error = WebErrorCode::None;
    std::string errorMessage;
    // An answer came and its status is 2xx.
    bool Succeeded() const { return error == WebErrorCode::None && status >= 200 && status < 300; }
};

struct WebJsonResponse : WebResponse {
    nlohmann::json json; // null unless Succeeded()
};

inline constexpr double DefaultWebTimeoutSeconds = 10;

class IWebRequests {
public:
    using TextCallback = std::function<void(const WebResponse&)>;
    using JsonCallback = std::function<void(const WebJsonResponse&)>;

    virtual ~IWebRequests() = default;

    virtual void GetText(const std::string& url, double timeoutSeconds, TextCallback done) = 0;
    virtual void GetJson(const std::string& url, double timeoutSeconds, JsonCallback done) = 0;
    // The body of a HEAD answer is empty; the status says whether the page is there.
    virtual void Head(const std::string& url, double timeoutSeconds, TextCallback done) = 0;

    virtual void SetOffline(bool offline) = 0;
    // The switch, or the device reports no network.
    virtual bool IsOffline() const = 0;
};

} // namespace platform
