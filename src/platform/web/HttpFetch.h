// One HTTP request as the web module sends it. The module (HttpFetchModule.cpp, built as merge-http.so
// beside the game) is the only code that links cpp-httplib, and with it OpenSSL, zlib and brotli; the game
// opens it the first time it sends a request, so a game that sends none never loads them.
#pragma once

#include "platform/web/IWebRequests.h"

#include <cstdint>
#include <string>

namespace platform {

struct HttpFetchRequest {
    bool head = false;
    std::string origin; // scheme://host[:port]
    std::string target; // path and query, at least "/"
    int64_t timeoutMicroseconds = 0;
};

struct HttpFetchAnswer {
    bool answered = false; // false: no answer came, `error` and `errorMessage` say why
    int status = 0;
    std::string body;
    WebErrorCode error = WebErrorCode::None;
    std::string errorMessage;
};

// The module's one entry point, looked up by this name.
using HttpFetchFunction = void (*)(const HttpFetchRequest& request, HttpFetchAnswer& answer);
inline constexpr const char* HttpFetchEntryName = "merge_http_fetch";
// The module's file name; it stands beside the program that uses it.
inline constexpr const char* HttpFetchModuleName = "merge-http.so";

// The module's entry point, opened once (thread-safe); null, with `error` set, when it cannot be opened.
HttpFetchFunction LoadHttpFetch(std::string& error);

} // namespace platform
