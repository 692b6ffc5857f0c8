#include "game/scenery/PropLine.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"

namespace game {

void PropLine::TouchMe() {
    Item::TouchMe();
    if (strLine.empty()) return;
    if (MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance())
        gameplay->thisNoteText.ShowContenct(strLine);
}

void PropLine::Reflect(engine::TypeBuilder<PropLine>& t) {
    t.field("strLine", &PropLine::strLine)
        .words()
        .note(HouseRule::inert("set dressing that says a line when tapped"));
}

}  // namespace game
