#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One fault found in a content file: where it is and what is wrong.
struct Problem {
    std::string file;     // as the loader knows it (relative to the content folder)
    std::string pointer;  // JSON pointer into the file; empty for the whole file
    std::string message;

    // "FILE:POINTER: message" on one line: control characters (a newline in a file name,
    // say) are written as escapes such as \n.
    std::string format() const;
};

// Collects every fault of one load so that all of them can be reported at once.
class Problems {
  public:
    void add(std::string file, std::string pointer, std::string message);
    void append(const Problems& other);

    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }
    const std::vector<Problem>& list() const { return list_; }
    void clear() { list_.clear(); }

    // True if any problem message contains `text` (handy for callers that branch on a cause).
    bool mentions(std::string_view text) const;
    // All problems, one per line.
    std::string format() const;

  private:
    std::vector<Problem> list_;
};

}  // namespace engine
