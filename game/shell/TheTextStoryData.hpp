#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/asset_types.hpp"
#include "game/shell/TrimText.hpp"

namespace game {

// The pages of the intro story, read from a text asset, and the page shown.
class TheTextStoryData {
  public:
    engine::Handle<engine::TextAsset> thisIntroTxtFile;

    // Reads the pages; an ordinary method, called by the intro controller.
    void Start();
    // The page at index (clamped), which becomes the page shown; empty without pages.
    std::string GetText(int index);
    // The id of a story page for the translators: "texts/story_intro.txt:1".
    static std::string StoryPageId(const std::string& _file, std::size_t _page);
    // The next page, or the empty text once the last page has been passed.
    std::string GetNextIntroText();

    int iTotalIntroText() const { return static_cast<int>(ListIntroString.size()); }
    bool isComplete() const { return iIndexText == iTotalIntroText(); }
    bool isLastIntroText() const { return iIndexText + 1 == iTotalIntroText(); }
    int Index() const { return iIndexText; }

  private:
    TrimText thisTrimText;
    std::vector<std::string> ListIntroString;
    int iIndexText = 0;
};

}  // namespace game
