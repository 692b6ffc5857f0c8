#include "engine/scene/problems.hpp"

namespace engine {

std::string Problem::format() const {
    return file + ":" + pointer + ": " + message;
}

void Problems::add(std::string file, std::string pointer, std::string message) {
    list_.push_back({std::move(file), std::move(pointer), std::move(message)});
}

void Problems::append(const Problems& other) {
    list_.insert(list_.end(), other.list_.begin(), other.list_.end());
}

bool Problems::mentions(std::string_view text) const {
    for (const auto& p : list_)
        if (p.message.find(text) != std::string::npos) return true;
    return false;
}

std::string Problems::format() const {
    std::string out;
    for (const auto& p : list_) {
        out += p.format();
        out += '\n';
    }
    return out;
}

}  // namespace engine
