/*
 * Steps through the story's pages with one index, which runs from 0 to the page count; the count
 * itself means finished. Start must come first to fill the list.
 */
#include "game/shell/TheTextStoryData.hpp"

#include <algorithm>

namespace game {

void TheTextStoryData::Start() {
    const engine::TextAsset* file = thisIntroTxtFile.get();
    ListIntroString = thisTrimText.GetArrayString(file != nullptr ? file->text : std::string());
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
