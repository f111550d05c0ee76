// WebRequest: one GET started by WebClient. Nothing here is final until Done();
// the client fills it in while it is polled, the caller only reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvic::platform {

class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    bool Done() const { return done_; }

    // The transfer completed and the server answered with a 2xx status. A 404 is
    // done but not a success; its status, headers and body are still there.
    bool Success() const { return success_; }

    // The HTTP status of the last response, 0 when none arrived.
    long Status() const { return status_; }

    // The value of a response header, looked up without regard to case. A header
    // sent more than once yields its values joined by ", ".
    std::optional<std::string> Header(std::string_view name) const;

    // The headers of the last response in the order they arrived (after a
    // redirect, those of the final response only).
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }

    const std::string& Body() const { return body_; }

    // Why the request failed: the transfer error, or the status line for a
    // response that is not a 2xx. Empty on success.
    const std::string& Error() const { return error_; }
    // It failed because it took longer than the client lets a request take.
    bool TimedOut() const { return timedOut_; }

private:
    friend class WebClient;

    std::string url_;
    bool done_ = false;
    bool success_ = false;
    bool timedOut_ = false;
    long status_ = 0;
    std::string statusLine_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string body_;
    std::string error_;
};

}  // namespace zorvic::platform
