#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/reflect_fwd.hpp"

namespace author {

// What a command did: one line per thing it looked at or changed, and what went wrong.
struct Report {
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    // Files that differ (written, or that would be without writing).
    std::vector<std::string> changed;

    bool ok() const { return errors.empty(); }
};

// The authoring commands. Each loads the files through the type registry, as the game reads
// them, runs the components' own authoring step on them, and writes back only the fields that
// changed, in place: comments, layout and everything else in the files stay as they were.
// A field of an object that comes from a template is set by an override on the instance.
class Authoring {
  public:
    // `write` false: report what would change and touch nothing.
    Authoring(const engine::TypeRegistry& registry, std::filesystem::path contentRoot, bool write);

    // Every room manager of each scene lists the first room on or below each of its object's
    // children, in child order.
    Report AutoUpdateRoomToList(const std::vector<std::string>& scenes);
    // Every puzzle room of each scene takes the puzzle of its own object and hands it the room's
    // camera; a room without one is reported ("v_photo: Password is null!").
    Report AutoGetPassword(const std::vector<std::string>& scenes);
    // Every item definition at or below the paths (relative to the content folder) gets its
    // file's name as its id. Two definitions with one name are an error.
    Report AutoSetId(const std::vector<std::string>& paths);
    // Every closet the player opens and shuts (free and key cabinets, the main gate) keeps its
    // state under its object's name; every other closet is set at start by what drives it and
    // keeps none. Two kept closets with one name are an error: they share one store.
    Report AutoSetClosetId(const std::vector<std::string>& scenes);
    // Every object inside a closet that the closet shows in one of its states stands at the
    // (x, y) of that state's object, at depth 0. What a closet shows elsewhere in the house
    // stays where it is.
    Report ChangeObjHindingPos(const std::vector<std::string>& scenes);

  private:
    const engine::TypeRegistry& registry_;
    std::filesystem::path root_;
    bool write_;
};

}  // namespace author
