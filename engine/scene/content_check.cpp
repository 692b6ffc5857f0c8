/*
 * Turns the given paths into one sorted list of file names relative to the content root, then
 * loads each file by the route its name selects. Problems with the paths themselves go straight
 * into the result. Those met while loading gather in a separate list first and are copied over
 * without repeats. Loaded assets stay in the loader's Assets, which the scenes checked later can
 * share.
 */
#include "engine/scene/content_check.hpp"

#include <algorithm>
#include <set>

namespace engine {

namespace {

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Assets first, so that their own faults are reported with their own file before scenes
// that use them; then templates, then scenes.
int rank(const std::string& file) {
    // Both endings also end in .json, so they are tested by their full tail; what is left, data
    // assets and pictures alike, ranks first.
    if (endsWith(file, ".scene.json")) return 2;
    if (endsWith(file, ".template.json")) return 1;
    return 0;
}

}  // namespace

ContentCheck checkContent(SceneLoader& loader, const std::vector<std::filesystem::path>& paths) {
    namespace fs = std::filesystem;
    ContentCheck out;
    Assets& assets = loader.assets();
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(assets.root(), ec);

    std::vector<std::string> files;
    bool wholeFolder = false;
    for (const fs::path& given : paths) {
        const fs::path full = fs::weakly_canonical(given, ec);
        const fs::path rel = full.lexically_relative(root);
        // The relative path is empty when no path leads from the root to the file, as between two
        // drives, and starts with ".." when the file lies above or beside the root. Such a path is
        // reported and the others are still checked.
        if (rel.empty() || *rel.begin() == "..") {
            out.problems.add(given.string(), "",
                             "outside the content folder " + assets.root().string());
            continue;
        }
        // The root relative to itself is ".", which is how a check of everything is recognised.
        if (rel == ".") wholeFolder = true;
        if (fs::is_directory(full, ec)) {
            for (auto it = fs::recursive_directory_iterator(
                     full, fs::directory_options::skip_permission_denied, ec);
                 it != fs::recursive_directory_iterator(); it.increment(ec)) {
                if (ec) break;
                if (it->is_regular_file(ec))
                    files.push_back(it->path().lexically_relative(root).generic_string());
            }
        } else if (fs::is_regular_file(full, ec)) {
            files.push_back(rel.generic_string());
        } else {
            out.problems.add(given.string(), "", "no such file or folder");
        }
    }
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        // By rank, then by name: b.png, z.template.json, a.scene.json come out in that order.
        // Equal names have equal rank and so end up side by side, as the removal of duplicates
        // below needs when a folder and a file inside it are both given.
        return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
    });
    files.erase(std::unique(files.begin(), files.end()), files.end());

    // A scene the game opens by name is found by nothing else: without it a button leads
    // nowhere.
    if (wholeFolder) {
        // Skipped for a partial check, where a scene's absence from the list says nothing about
        // whether it exists.
        for (const std::string& name : loader.registry().scenesOpenedByName()) {
            const std::string file = SceneLoader::scenePath(name);
            if (std::find(files.begin(), files.end(), file) == files.end())
                out.problems.add(file, "",
                                 "file not found: the game opens scene '" + name + "' by name");
        }
    }

    Problems found;
    for (const std::string& file : files) {
        const std::string ext = lower(fs::path(file).extension().string());
        bool checked = true;
        // The two long endings must be tested before the plain .json extension, which would
        // otherwise take scenes and templates for data assets.
        if (endsWith(file, ".scene.json")) {
            loader.prepare(file, found);
        } else if (endsWith(file, ".template.json")) {
            loader.checkTemplate(file, found);
        } else if (ext == ".json") {
            assets.loadData(file, found);
        } else if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
            // The game decodes a picture when first drawn; here every one is, now.
            std::string why;
            // A handle that is none has had its reasons added by load, so just a failed decode
            // needs a problem of its own here.
            if (const Handle<Sprite> sprite = assets.load<Sprite>(file, found);
                sprite && !sprite->decode(&why))
                found.add(file, "", "cannot decode picture: " + why);
        } else if (ext == ".wav" || ext == ".ogg") {
            assets.load<AudioClip>(file, found);
        } else if (ext == ".ttf" || ext == ".otf") {
            assets.load<Font>(file, found);
        } else if (ext == ".txt") {
            assets.load<TextAsset>(file, found);
        } else {
            // Files of other kinds are left out of the count as well.
            checked = false;
        }
        if (checked) ++out.files;
    }
    // An asset used by several files is reported once.
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    // Two problems are the same if file, pointer and message all match; the first one stays, in
    // the order found.
    for (const Problem& p : found.list())
        if (seen.emplace(p.file, p.pointer, p.message).second)
            out.problems.add(p.file, p.pointer, p.message);
    return out;
}

}  // namespace engine
