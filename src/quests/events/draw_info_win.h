/*
 * Declares the lottery window: its widgets, the kind of draw on show and the handles to its boxes.
 * DrawManager stores a prize list first and then calls InitialData on the open window, so the
 * prizes are in place when the window is refilled. The outcome of a draw comes in by another way,
 * as the reply handed to DrawRst.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/purchase_records.h"

namespace ostrevan {

class DrawItem;

// The lottery: nine prizes are hidden in boxes and shuffled, and the player picks one.
class DrawInfoWin : public Window<DrawInfoWin> {
public:
    static constexpr auto kPath = PrefabName::DrawInfoWin;

    void GetDrawLottery();
    void InitialData();
    void DrawRst(const DrawReply& reply);

private:
    // Lets a box reach the private Draw, which takes the box itself.
    friend class DrawItem;

    OPERATIONS(InitialData, StartDraw, RereshUI);
    WIDGET(Toggle, spend_draw_tab);
    WIDGET(Object, draw_panel);
    WIDGET(Sprite, draw_icon);
    WIDGET(Label, draw_name);
    WIDGET(Label, desc_label);
    WIDGET(Label, draw_point_label);
    WIDGET(Object, develop_point_obj);
    WIDGET(Label, develop_point_label);
    WIDGET(Widget, box_root);
    WIDGET(Template, box_item);
    WIDGET(Object, start_btn);
    WIDGET(Object, font_prompt);
    WIDGET(Object, terms);
    WIDGET(Object, got_item);
    WIDGET(Sprite, got_icon);
    WIDGET(Label, got_label);
    WIDGET(Tween, got_tween);

    void ShowDrawPoints();
    void StartDraw();
    void Draw(DrawItem& box);
    void ShowDrawResult(const STC_GAMECMD_DRAW_LOTTERY_T& result);
    void RereshUI() { GetDrawLottery(); }

    // Matches DrawManager::PrizesOf, where NORMAL_DRAW stands for the free list.
    DrawType kind_ = DrawType::NORMAL_DRAW;
    std::vector<Handle<DrawItem>> boxes_;
    Handle<DrawItem> select_obj;
};

}  // namespace ostrevan
