#include "game/shell/TheTextStoryData.hpp"

#include <algorithm>

#include "engine/scene/words.hpp"

namespace game {

std::string TheTextStoryData::StoryPageId(const std::string& _file, std::size_t _page) {
    return _file + ":" + std::to_string(_page + 1);
}

void TheTextStoryData::Start() {
    const engine::TextAsset* file = thisIntroTxtFile.get();
    ListIntroString = thisTrimText.GetArrayString(file != nullptr ? file->text : std::string());
    // Each page is a text of its own for the translators, by the file and its place in it.
    if (file != nullptr)
        for (std::size_t i = 0; i < ListIntroString.size(); ++i)
            ListIntroString[i] = engine::tr(StoryPageId(file->path, i), ListIntroString[i]);
    iIndexText = 0;
}

std::string TheTextStoryData::GetText(int index) {
    // Without pages the clamp below would get an upper bound of -1, under its lower one.
    if (ListIntroString.empty()) {
        iIndexText = 0;
        return {};
    }
    iIndexText = std::clamp(index, 0, iTotalIntroText() - 1);
    return ListIntroString[static_cast<std::size_t>(iIndexText)];
}

std::string TheTextStoryData::GetNextIntroText() {
    // Past the end already: stay there rather than read beyond the pages.
    if (iIndexText >= iTotalIntroText()) return {};
    // With three pages the index goes 0, 1, 2, 3; at 3 isComplete turns true and the text is
    // empty.
    ++iIndexText;
    if (iIndexText == iTotalIntroText()) return {};
    return ListIntroString[static_cast<std::size_t>(iIndexText)];
}

}  // namespace game
