#pragma once

// A real HTTP server on a free port of the loopback interface, for tests of the online parts.
// Handlers run on the server's threads; what they record is guarded by the server's mutex.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
// The resolver headers httplib pulls in define STATUS, a name the game's enums use.
#ifdef STATUS
#undef STATUS
#endif

#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace oldhouse_test {

class LocalHttpServer {
  public:
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::string contentType;
    };

    LocalHttpServer() {
        // Recorded before the answer goes out (a logger runs after it), so a client that has
        // its answer always finds its request here.
        server_.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard lock(mutex_);
            received_.push_back(
                {req.method, req.path, req.body, req.get_header_value("Content-Type")});
        });
        // One request per connection: stopping never waits for a client's idle connection.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("no free port for the test server");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        server_.stop();
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return server_; }
    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Serves `body` at `path` with the status and content type given.
    void serve(const std::string& path, std::string body, int status = 200,
               std::string type = "application/json") {
        server_.Get(path, [body = std::move(body), status, type = std::move(type)](
                              const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, type.c_str());
        });
    }

    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::size_t count(const std::string& path) const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const Received& r : received_) n += r.path == path ? 1 : 0;
        return n;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
};

// A loopback port where nothing listens: connections are refused at once.
inline std::string ClosedPortUrl(const std::string& path) {
    // A port the system hands out and takes back: nothing binds it again in a test's time.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("no free port for the closed-port address");
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + path;
}

}  // namespace oldhouse_test
