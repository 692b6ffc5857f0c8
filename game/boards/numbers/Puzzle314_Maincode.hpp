#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/asset_types.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "game/boards/numbers/Puzzle314_Number.hpp"
#include "game/boards/numbers/Puzzle314_NumberGroup.hpp"
#include "game/boards/numbers/Puzzle314_NumberUI.hpp"
#include "game/puzzles/Password.hpp"

namespace game {

// A grid of digits solved when every column, every row and every block adds up to 45. The
// player chooses a digit from the palette and taps cells to write it; only the sums count,
// not whether digits repeat.
class Puzzle314_Maincode : public engine::ComponentT<Puzzle314_Maincode, Password> {
  public:
    struct NumberSprite {
        int iNumber = 0;
        engine::Handle<engine::Sprite> sprNumber;
    };

    // Pictures 0 to 9; 0 is an empty cell.
    std::vector<NumberSprite> LIST_NUMBER_SPRITE;
    std::vector<engine::Handle<Puzzle314_NumberUI>> LIST_NUMBER_UI;
    engine::Handle<Puzzle314_NumberUI> thisCurrentNumberUI;
    std::vector<engine::Handle<Puzzle314_NumberGroup>> LIST_NUMBER_GROUP;
    // Marks the last cell written.
    engine::Handle<engine::Transform> tranChoosed;
    // Columns, rows.
    engine::Vec2 vArraySize{9, 9};
    engine::Handle<engine::AudioClip> auTouchNumberUI;
    engine::Handle<engine::AudioClip> auTouchNumber;

    // The picture of a digit, clamped to 0..9; none without pictures.
    engine::Handle<engine::Sprite> GetNumberSprite(int _num) const;
    void ChooseNumberUI(Puzzle314_NumberUI* _value);
    static bool CheckCorrectList(const std::vector<engine::Handle<Puzzle314_Number>>& _list);
    // A cell joins the grid at its column and row; one outside the grid is left out.
    void AddNumber(Puzzle314_Number* _number);
    Puzzle314_Number* ARRAY_NUMBER(int _x, int _y) const;

    void CheckFinish() override;
    void ResetPuzzle() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<Puzzle314_Maincode>& t);

  protected:
    void OnCreate() override;
    void SetUp() override;
    void SetFinish() override;

  private:
    bool AllSumsHold() const;
    int Columns() const { return columns; }
    int Rows() const { return rows; }

    int columns = 0;
    int rows = 0;
    // Indexed [x * rows + y].
    std::vector<engine::Handle<Puzzle314_Number>> cells;
};

}  // namespace game
