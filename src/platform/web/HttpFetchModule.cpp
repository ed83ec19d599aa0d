// The web module: sends one request with cpp-httplib. Built as a module of its own (merge-http.so) and
// opened on the first request (HttpFetch.h).
#include "platform/web/HttpFetch.h"
#include "platform/web/HttpLibrary.h"

#include <chrono>

namespace {

// Reduces the library's errors to the codes the game knows. A stalled read or write comes back as
// plain Read or Write, so the elapsed time decides: with a time-out of 10 s, a Read error after
// 10.2 s is TimedOut, after 3 s TransferFailed.
platform::WebErrorCode ErrorOf(httplib::Error error, bool ranOutOfTime) {
    using platform::WebErrorCode;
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

} // namespace

// C linkage keeps the name unmangled, so that dlsym finds it under HttpFetchEntryName; the
// visibility attribute exports it even if the module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) void merge_http_fetch(const platform::HttpFetchRequest& request,
                                                                        platform::HttpFetchAnswer& answer) {
    const auto timeout = std::chrono::microseconds(request.timeoutMicroseconds);
    httplib::Client client(request.origin);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);

    // A steady clock, so that a change of the system time cannot turn a broken connection into a
    // time-out.
    const auto start = std::chrono::steady_clock::now();
    httplib::Result result = request.head ? client.Head(request.target) : client.Get(request.target);
    if (!result) {
        const bool ranOutOfTime = std::chrono::steady_clock::now() - start >= timeout;
        answer.answered = false;
        answer.error = ErrorOf(result.error(), ranOutOfTime);
        answer.errorMessage = httplib::to_string(result.error());
        return;
    }
    // Any HTTP status counts as answered, 404 and 500 included; judging the status is left to the
    // caller.
    answer.answered = true;
    answer.status = result->status;
    answer.body = std::move(result->body);
}
