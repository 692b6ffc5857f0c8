#include "engine/web/web_log.hpp"

#include <emscripten.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>

// clang-format off
EM_JS(void, oldhouse_console, (int level, const char* text), {
    const line = UTF8ToString(text);
    if (level >= 4) {
        const page = (globalThis.oldhouse = globalThis.oldhouse || {});
        (page.errors = page.errors || []).push(line);
        console.error(line);
    } else if (level == 3) {
        console.warn(line);
    } else {
        console.log(line);
    }
});
// clang-format on

namespace engine {

namespace {

class PageSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        std::string text(line.data(), line.size());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        oldhouse_console(static_cast<int>(msg.level), text.c_str());
    }
    void flush_() override {}
};

}  // namespace

void LogToPage(const char* name) {
    auto logger = std::make_shared<spdlog::logger>(name, std::make_shared<PageSink>());
    logger->set_pattern("[%n] [%l] %v");
    spdlog::set_default_logger(std::move(logger));
}

}  // namespace engine
