#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace game {

// The oldhouse-save command line: looks at the player's files without changing them.
//   show  [--data-dir DIR]   the XML document held in the player-data file
//   check [--data-dir DIR]   exit 0 readable, 2 tampered, 3 missing or unreadable
//   prefs [--data-dir DIR]   the preference store as JSON
class SaveTool {
  public:
    enum Exit : int { ok = 0, usage = 1, tampered = 2, unreadable = 3 };

    static int Run(const std::vector<std::string>& _args, std::ostream& _out, std::ostream& _err);
};

}  // namespace game
