// WebClient: GET requests that never hold up the frame. Get() only queues the
// transfer; Poll(), called once per frame, moves every transfer on as far as it
// can without waiting and fills in the requests that have finished.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/services/WebRequest.h"

namespace zorvic::platform {

struct WebClientOptions {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
    // A longer body aborts the transfer with an error.
    std::size_t maxBodyBytes = 1024 * 1024;
    // Certificates to trust instead of the system's; servers are always verified.
    std::filesystem::path caFile;
};

class WebClient {
public:
    WebClient();
    explicit WebClient(WebClientOptions options);
    // Requests still running end as failed with the error "cancelled".
    ~WebClient();

    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a GET of an http or https address. A request the caller lets go of
    // before it is done is cancelled on the next Poll().
    std::shared_ptr<const WebRequest> Get(std::string_view url);

    void Poll();

    // Transfers still running.
    std::size_t ActiveCount() const { return transfers_.size(); }

    const WebClientOptions& Options() const { return options_; }

private:
    struct Transfer;

    void Finish(Transfer& transfer, int result);
    void Remove(Transfer& transfer);

    WebClientOptions options_;
    void* multi_ = nullptr;  // CURLM, kept out of the header
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace zorvic::platform
