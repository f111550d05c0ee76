/*
 * Runs HTTP GET requests without blocking, on a curl multi handle that moves only when Poll is
 * called. Get sets up a transfer and returns a request object at once; the caller keeps it and
 * watches it for completion. During Poll, curl calls back with headers and body, which go straight
 * into that shared object, and a finished transfer gets its outcome written before it is removed.
 * Letting go of the request is how a caller cancels: the next Poll drops a transfer nobody else
 * holds.
 */
#include "platform/services/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>

#include "platform/base/AsciiText.h"

namespace zorvic::platform {

namespace {

// curl's global setup is for the whole process, so several clients, even on different threads,
// share this one call.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// curl holds raw pointers to this object and to its error buffer, so it must stay at one address
// for as long as its easy handle exists.
struct WebClient::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        std::string& body = transfer.request->body_;
        // The limit itself is allowed: with 10 bytes at most and 8 stored, 2 more are kept, while
        // 3 more abort the transfer.
        if (body.size() + bytes > transfer.maxBodyBytes) {
            transfer.bodyTooLarge = true;
            return 0;  // anything but `bytes` aborts the transfer
        }
        body.append(data, bytes);
        return bytes;
    }

    // curl calls this once for each header line. The blank line that ends the headers has no colon
    // and falls through all the branches.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& request = *static_cast<Transfer*>(self)->request;
        const std::size_t bytes = size * count;
        std::string_view line(data, bytes);
        if (line.starts_with("HTTP/")) {
            // A new response begins (after a redirect or an interim 1xx): only the last one counts.
            request.headers_.clear();
            request.statusLine_ = std::string(TrimSpace(line));
        } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            // A line that starts with a space or a tab continues the header before it: "one"
            // followed by "  two" becomes "one two".
            if (!request.headers_.empty()) request.headers_.back().second.append(" ").append(TrimSpace(line));
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            // Only the first colon splits, so a value such as "a:80" stays whole.
            request.headers_.emplace_back(std::string(TrimSpace(line.substr(0, colon))),
                                          std::string(TrimSpace(line.substr(colon + 1))));
        }
        return bytes;
    }
};

WebClient::WebClient() : WebClient(WebClientOptions{}) {}

WebClient::WebClient(WebClientOptions options) : options_(std::move(options)) {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

// Requests that callers still hold are marked done, so nobody goes on waiting for an answer that
// cannot come.
WebClient::~WebClient() {
    while (!transfers_.empty()) {
        Transfer& transfer = *transfers_.back();
        transfer.request->error_ = "cancelled";
        transfer.request->done_ = true;
        Remove(transfer);
    }
    // Comes after the loop because the easy handles have to leave the multi handle before it is
    // cleaned up.
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<const WebRequest> WebClient::Get(std::string_view url) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::make_shared<WebRequest>(std::string(url));
    transfer->maxBodyBytes = options_.maxBodyBytes;
    // Taken now, because the transfer is moved into the list or destroyed before the caller sees
    // the request. On a failed start the caller gets a request that is already done and carries an
    // error.
    std::shared_ptr<const WebRequest> result = transfer->request;

    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        transfer->request->error_ = "the web client could not start a request";
        transfer->request->done_ = true;
        return result;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.totalTimeout.count()));
    // Refuses a too long body before it is read when the server announces its length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    // Timeouts must not be signals: the game has other threads and its own handlers.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Dropping a request while its name is still being looked up must not wait for the lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "zorvic");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    // Only queues the transfer; the network work starts with the next Poll.
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        transfer->request->error_ = "the web client could not start a request";
        transfer->request->done_ = true;
        // This transfer never entered the list, so its handle is released here and not by Remove.
        curl_easy_cleanup(easy);
        return result;
    }
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl above
    // stay valid.
    transfers_.push_back(std::move(transfer));
    return result;
}

void WebClient::Poll() {
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);

    // Nobody is waiting for these any more.
    for (std::size_t i = transfers_.size(); i-- > 0;) {
        // A count of 1 means that only the transfer itself still holds the request. Going
        // backwards is what lets Remove erase during the loop: only entries already visited shift.
        if (transfers_[i]->request.use_count() == 1) Remove(*transfers_[i]);
    }

    int running = 0;
    curl_multi_perform(multi, &running);  // does what can be done now, never waits
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        // Leads from curl's handle back to the Transfer stored with CURLOPT_PRIVATE in Get.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const CURLcode result = message->data.result;  // `message` dies with the removal below
        // Must come before Remove, which frees the handle and the error text that this reads.
        Finish(*transfer, result);
        Remove(*transfer);
    }
}

void WebClient::Finish(Transfer& transfer, int resultCode) {
    WebRequest& request = *transfer.request;
    const auto result = static_cast<CURLcode>(resultCode);
    long status = 0;
    // Stays 0 when no response arrived, as when the connection failed.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.status_ = status;

    // CURLE_OK says only that the exchange completed. A 404 lands here too: its body is kept,
    // success_ is false and the error is the status line, such as "HTTP/1.1 404 Not Found".
    if (result == CURLE_OK) {
        request.success_ = status >= 200 && status < 300;
        if (!request.success_) {
            request.error_ =
                request.statusLine_.empty() ? "HTTP " + std::to_string(status) : request.statusLine_;
        }
    } else if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        // A cut body must not pass for the whole one.
        request.body_.clear();
        request.error_ = "response body larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
    } else {
        // The buffer holds curl's detailed message when there is one; otherwise the general text
        // for the code is used.
        request.error_ = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(result);
        request.timedOut_ = result == CURLE_OPERATION_TIMEDOUT;
    }
    // Set last, once the status, body and error have their final values.
    request.done_ = true;
}

// The handle leaves the multi handle before it is cleaned up, as curl requires. The erase destroys
// the Transfer, so the caller's reference must not be used afterwards.
void WebClient::Remove(Transfer& transfer) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
}

}  // namespace zorvic::platform
