/*
 * Gathers content faults as plain records and turns them into text on demand. Problems stores the
 * strings as they come; its format() joins one line per record, and Problem::format passes each
 * part through appendOneLine. Escaping thus happens only in the printed text, while list() and
 * mentions() see the raw strings.
 */
#include "engine/scene/problems.hpp"

namespace engine {

namespace {

// A problem is one line whatever its names hold: control characters are written as escapes.
void appendOneLine(std::string& out, std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    for (const char c : text) {
        // char may be signed, which would make UTF-8 bytes negative and pass them off as control
        // characters; unsigned, they are copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            // Byte 0x1b gives '1' from its high half and 'b' from its low half.
            out += hex[u >> 4];
            out += hex[u & 0xf];
        } else {
            out += c;
        }
    }
}

}  // namespace

std::string Problem::format() const {
    std::string out;
    // The 3 covers ':' and ": "; escapes can still make the string grow.
    out.reserve(file.size() + pointer.size() + message.size() + 3);
    appendOneLine(out, file);
    out += ':';
    appendOneLine(out, pointer);
    out += ": ";
    appendOneLine(out, message);
    return out;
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
