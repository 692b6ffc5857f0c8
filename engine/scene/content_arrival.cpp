#include "engine/scene/content_arrival.hpp"

#include <utility>

namespace engine {

namespace {
ContentArrival& current() {
    static ContentArrival check;
    return check;
}
}  // namespace

ContentArrival SetContentArrival(ContentArrival check) {
    return std::exchange(current(), std::move(check));
}

bool ContentArrived(const std::filesystem::path& file) {
    const ContentArrival& check = current();
    return !check || check(file);
}

}  // namespace engine
