/*
 * Runs a real HTTP server on a thread of its own, so that client code can be tested over a
 * loopback socket. The constructor registers the routes, binds a free port and waits for the
 * server to run before a test asks for a Url. Requests to the hold route block on a condition
 * variable until Release sets a flag, which the destructor also does before it stops the server
 * and joins the thread.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine::testing {

// A loopback server for the client's tests:
//   GET|POST /echo   answers 200 with what it received (query, headers, body) as text
//   GET /status/N    answers status N
//   GET /hold        answers only when released (or after thirty seconds)
//   GET /peer        answers the client's port, which tells one connection from another
class TestServer {
public:
    TestServer() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            std::string text = request.method + "\n";
            for (const auto& [name, value] : request.params) {
                text += "param " + name + "=" + value + "\n";
            }
            // Unlike the decoded params above, the target is the raw path and query, which shows
            // how the client escaped them.
            text += "target " + request.target + "\n";
            text += "x-test " + request.get_header_value("X-Test") + "\n";
            text += "content-type " + request.get_header_value("Content-Type") + "\n";
            text += "body " + request.body;
            response.set_header("X-Reply", "yes");
            response.set_content(text, "text/plain");
        };
        server_.Get("/echo", echo);
        server_.Post("/echo", echo);
        server_.Get(R"(/status/(\d+))",
                    [](const httplib::Request& request, httplib::Response& response) {
                        response.status = std::stoi(request.matches[1]);
                        response.set_content("status body", "text/plain");
                    });
        server_.Get("/peer", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::to_string(request.remote_port), "text/plain");
        });
        server_.Get("/hold", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the wait, so a test can poll HoldsStarted to learn that its request
            // is already being held.
            holdsStarted_.fetch_add(1);
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(30), [this] { return release_; });
            response.set_content("released", "text/plain");
        });
        // Binding happens before the thread starts, so port_ is set before anything can read it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~TestServer() {
        // Handlers must be woken first; otherwise the shutdown could wait for a held request until
        // its thirty seconds run out.
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int HoldsStarted() const { return holdsStarted_.load(); }
    void Release() {
        {
            // Setting the flag under the mutex keeps a handler from missing the wakeup between
            // testing the flag and going to sleep. The flag is never cleared, so later holds
            // answer at once.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::atomic<int> holdsStarted_{0};
};

}  // namespace engine::testing
