#pragma once

// An analytics collector on a local HTTP server: accepts batches at /collect with the status
// it is told and keeps every event of the accepted ones.

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/LocalHttpServer.hpp"

namespace oldhouse_test {

class LocalCollector {
  public:
    LocalCollector() {
        server_.server().Post(
            "/collect", [this](const httplib::Request& req, httplib::Response& res) {
                res.status = status.load();
                if (res.status != 200) return;
                const nlohmann::json batch = nlohmann::json::parse(req.body, nullptr, false);
                std::lock_guard lock(mutex_);
                if (batch.is_object() && batch.contains("events"))
                    for (const auto& e : batch["events"]) events_.push_back(e);
            });
    }

    std::atomic<int> status{200};

    std::string url() const { return server_.url("/collect"); }
    std::size_t posts() const { return server_.count("/collect"); }
    std::vector<nlohmann::json> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // The value of `param` of every accepted event named `name`, in arrival order.
    std::vector<std::string> values(const std::string& name, const std::string& param) const {
        std::vector<std::string> out;
        for (const auto& e : events())
            if (e.value("name", "") == name) out.push_back(e["params"].value(param, ""));
        return out;
    }

  private:
    LocalHttpServer server_;
    mutable std::mutex mutex_;
    std::vector<nlohmann::json> events_;
};

}  // namespace oldhouse_test
