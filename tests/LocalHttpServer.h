// LocalHttpServer: a real HTTP server on 127.0.0.1 for tests that talk to the
// network. It takes a free port, serves from its own thread and stops when the
// test ends. Add handlers through server() before Start().
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace zorvic::testing {

class LocalHttpServer {
public:
    LocalHttpServer() : LocalHttpServer(std::make_unique<httplib::Server>()) {}
    // For an httplib::SSLServer.
    explicit LocalHttpServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {}
    ~LocalHttpServer() { Stop(); }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return *server_; }

    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("test server: no free port on 127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server_->is_running()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("test server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Stop() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    int Port() const { return port_; }
    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace zorvic::testing
