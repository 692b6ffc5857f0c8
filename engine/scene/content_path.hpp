#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/assets.hpp"
#include "engine/scene/reflect_types.hpp"

namespace engine {

// A file content names by its path below the content folder, read through the check every
// asset path goes through, so content can never point the game at a file outside it.
struct ContentPath {
    std::string path;  // normalised; empty when content named none or a refused one

    bool empty() const { return path.empty(); }
    std::filesystem::path file() const { return contentDir() / path; }
    bool operator==(const ContentPath&) const = default;
};

template <>
struct ValueCodec<ContentPath> {
    static constexpr const char* name = "content path";
    static bool read(ContentPath& out, const Json& j, std::string& error) {
        out.path.clear();
        if (!j.is_string()) {
            error = "expected a path, got " + jsonKind(j);
            return false;
        }
        std::string why;
        out.path = Assets::normalize(j.get_ref<const std::string&>(), &why);
        if (out.path.empty()) {
            error = why;
            return false;
        }
        return true;
    }
    static Json write(const ContentPath& v) { return v.path; }
};

}  // namespace engine
