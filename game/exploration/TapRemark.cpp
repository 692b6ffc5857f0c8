#include "game/exploration/TapRemark.hpp"

#include "engine/core/game_object.hpp"
#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"

namespace game {

namespace {
const TapRemark* RemarkOf(const engine::GameObject& _object) {
    const TapRemark* remark = _object.getComponent<TapRemark>();
    return remark != nullptr && !remark->strText.empty() ? remark : nullptr;
}
}  // namespace

bool TapRemark::Has(const engine::GameObject& _object) {
    return RemarkOf(_object) != nullptr;
}

void TapRemark::Say(const engine::GameObject& _object, const std::string& _fallback) {
    const TapRemark* remark = RemarkOf(_object);
    const std::string& text = remark != nullptr ? remark->strText : _fallback;
    if (text.empty()) return;
    if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance())
        gameplay->thisNoteText.ShowContenct(text);
}

void TapRemark::SayDone(const engine::GameObject& _object) {
    const TapRemark* remark = _object.getComponent<TapRemark>();
    if (remark == nullptr || remark->strDoneText.empty()) return;
    if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance())
        gameplay->thisNoteText.ShowContenct(remark->strDoneText);
}

void TapRemark::Reflect(engine::TypeBuilder<TapRemark>& t) {
    t.field("strText", &TapRemark::strText)
        .words()
        .field("strDoneText", &TapRemark::strDoneText)
        .words()
        .note(HouseRule::inert("the line a prop says when tapped, or why a tap cannot act"));
}

}  // namespace game
