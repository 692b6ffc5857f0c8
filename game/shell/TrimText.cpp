/*
 * Cuts a text at each asterisk, trims whitespace off both ends of every piece and keeps the pieces
 * that still hold text, in order.
 */
#include "game/shell/TrimText.hpp"

#include <regex>

namespace game {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string Trim(std::string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return std::string(s.substr(begin, end - begin));
}

}  // namespace

std::vector<std::string> TrimText::GetArrayString(std::string_view data) const {
    static const std::regex separator(R"(\*\s*)");
    const std::string text(data);
    std::vector<std::string> pages;
    // Submatch -1 yields the text between separators: "intro * a ** b" gives "intro ", "a ", ""
    // and "b", and the empty one is dropped below.
    for (std::sregex_token_iterator it(text.begin(), text.end(), separator, -1), end; it != end;
         ++it) {
        std::string page = Trim(it->str());
        if (!page.empty()) pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace game
