#pragma once

#include <string_view>
#include <utility>

#include "engine/ui/graphic.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// A message with an OK button whose meaning depends on the kind of message.
class Note : public engine::ComponentT<Note, Popup> {
  public:
    enum class NOTE : int {
        no_internet = 0,
        new_game = 1,
        not_enought_gem = 2,
        cannot_save = 3,
        save_recovered = 4,
    };
    static constexpr std::pair<std::string_view, NOTE> kNoteNames[] = {
        {"no_internet", NOTE::no_internet},
        {"new_game", NOTE::new_game},
        {"not_enought_gem", NOTE::not_enought_gem},
        {"cannot_save", NOTE::cannot_save},
        {"save_recovered", NOTE::save_recovered}};

    engine::Handle<engine::Button> buOK;
    engine::Handle<engine::Text> txtContent;

    static Note* Instance() { return static_cast<Note*>(instance.get()); }
    static std::string Message(NOTE _note);

    void Awake() override;
    void Start() override;
    // Callers show the note popup first, then set its content.
    void ShowContent(NOTE _note);
    void SetButton(const engine::Handle<engine::Button>& _bu) override;
    NOTE CurrentNote() const { return eCurrentNote; }

  private:
    static inline engine::Handle<engine::Component> instance;
    NOTE eCurrentNote = NOTE::no_internet;
};

}  // namespace game
