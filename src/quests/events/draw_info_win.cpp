/*
 * Runs the lottery window, from choosing a kind of draw to showing the prize. InitialData lays out
 * one box for each prize of the chosen kind. StartDraw checks the price and sends the boxes to the
 * middle and back, after which they can be clicked. A click goes through Draw to the server, and
 * DrawRst books the reply into the player's belongings before the result is shown. The order of
 * the boxes in boxes_ decides how each one moves.
 */
#include "quests/events/draw_info_win.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "connection/requests.h"
#include "foundation/icon_names.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "foundation/selected_server.h"
#include "foundation/sound_manager.h"
#include "foundation/widgets/row_list.h"
#include "items/items_manager.h"
#include "modes/ranking/riseof_empire_manager.h"
#include "quests/events/draw_manager.h"
#include "tables/purchase_tables.h"

namespace ostrevan {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kBoxSpacing{90, 55};
constexpr float kShuffleSeconds = 0.8f;

const LotteryMBInfo& TermsOf(DrawType kind) { return ZelCmn::GetLotteryInfo(static_cast<uint32_t>(kind)); }
std::string BoxSprite(DrawType kind) { return kind == DrawType::HIGH_DRAW ? "draw_box2" : "draw_box1"; }
uint32_t DrawPoints() { return ItemsManager::instance().GetItem(ItemExcelID::DRAW_POINT).nNum2; }

// Gives the shift from a box's place to the centre of a grid three wide, filled row by row, whose
// middle is box 4. Box 0 has column -1 and row -1, which gives 90, -55; box 5 gives -90, 0. Only
// the column is negated, which suits an axis where y grows upwards.
Vec2 WayToMiddle(int box) {
    const int column = box % kColumns - 1;
    const int row = box / kColumns - 1;
    return {static_cast<float>(-column) * kBoxSpacing.x, static_cast<float>(row) * kBoxSpacing.y};
}

// Adds the prize, then takes the price. Equipment is added only when it came with an id. A draw
// paid in diamonds returns before the loop, so the reply's units are taken only for the other kind
// of payment.
void SettleDraw(const DrawReply& reply) {
    const STC_GAMECMD_DRAW_LOTTERY_T& result = reply.head;
    ItemsManager& bag = ItemsManager::instance();
    if (result.nAwardType3 == LOTTERY_AWARD_TYPE::EQUIP && result.nEquipID5 != 0) {
        bag.AddEquip({result.nEquipID5, result.nAwardID4, 1, 0});
    }
    if (result.nAwardType3 == LOTTERY_AWARD_TYPE::ITEM) bag.AddItem(result.nAwardID4, 1);
    if (result.bUseDiamond7 == 1) return PlayerInfoManager::instance().SubDiamonds(result.nDiamond6);
    for (const ItemUnit& paid : reply.units) bag.SubItem(paid.nExcelID1, paid.nNum2);
}

}  // namespace

// One box of the lottery.
class DrawItem : public Component {
public:
    void ShowPrize(const LotteryUnit& prize) { bg->SetSprite(ZelCmn::GetIconNameFromLotteryUnit(prize)); }
    void ShowOpen() { bg->SetSprite(BoxSprite(draw_info_win->kind_) + "_open"); }

    // The finish handler runs once at each end of the trip. Going forward, it covers the prize
    // with a closed box while in the middle and plays the tween backward; on the way back, it
    // opens the box to clicks.
    void MoveCenter(Vec2 way) {
        anim = &Tween::Start(object(), Tween::Property::kPosition, way, kShuffleSeconds, Tween::Ease::kInOut);
        anim->on_finish = [this] { anim->forward() ? MoveCenterFinish() : AnimFinish(); };
    }

    Handle<DrawInfoWin> draw_info_win;
    bool can_draw = false;

private:
    OPERATIONS(StartDraw);
    WIDGET(Sprite, bg);

    void MoveCenterFinish() {
        bg->SetSprite(BoxSprite(draw_info_win->kind_));
        anim->PlayBackward();
    }

    void AnimFinish() {
        can_draw = true;
        draw_info_win->font_prompt->Show();
    }

    void StartDraw() {
        if (can_draw) draw_info_win->Draw(*this);
    }

    Handle<Tween> anim;
};

COMPONENT(DrawItem);
COMPONENT(DrawInfoWin);

// Asks for both kinds at once, so either tab can be filled. The panel stays hidden until
// InitialData shows it.
void DrawInfoWin::GetDrawLottery() {
    draw_panel->Hide();
    DrawManager::instance().GetDrawLottery(DrawType::NORMAL_DRAW);
    DrawManager::instance().GetDrawLottery(DrawType::HIGH_DRAW);
}

void DrawInfoWin::InitialData() {
    const bool high = spend_draw_tab->checked();
    kind_ = high ? DrawType::HIGH_DRAW : DrawType::NORMAL_DRAW;
    const LotteryMBInfo& info = TermsOf(kind_);
    draw_icon->SetSprite(BoxSprite(kind_));
    draw_name->SetText(info.LotteryName);
    desc_label->SetText(high ? Text(MB_TEXT::SPEND_DRAW_DESC, info.DiamondPrice)
                             : Text(MB_TEXT::FREE_DRAW_DESC, info.DrawPointNum));
    develop_point_obj->Show(RiseofEmpireManager::instance().start_event &&
                            ZelCmn::IsEventOpenOfRiseofEmpire(RISEOFEMPIRE_EVENT_TYPE::LOTTERY));
    develop_point_label->SetText(fmt::format("+{}", info.DevelopPoint));
    ShowDrawPoints();

    // The old handles go first, so that boxes_ holds just the boxes of this kind, in the order of
    // its prizes.
    boxes_.clear();
    FillRows<DrawItem>(*box_root, *box_item, DrawManager::instance().PrizesOf(kind_),
                       [this](DrawItem& box, const LotteryUnit& prize) {
                           box.draw_info_win = this;
                           box.ShowPrize(prize);
                           boxes_.emplace_back(&box);
                       });
    draw_panel->Show();
    terms->Show();
    start_btn->Show();
    font_prompt->Hide();
    got_item->Hide();
}

void DrawInfoWin::ShowDrawPoints() { draw_point_label->SetNumber(DrawPoints()); }

// Checks the price before anything moves: diamonds for the high draw, draw points for the normal
// one. Nothing is paid here; that waits for the server's reply.
void DrawInfoWin::StartDraw() {
    const LotteryMBInfo& info = TermsOf(kind_);
    if (kind_ == DrawType::HIGH_DRAW) {
        if (!RequireDiamonds(info.DiamondPrice)) return;
    } else if (DrawPoints() < info.DrawPointNum) {
        return Warn(MB_TEXT::DRAW_POINT_NOT_ENOUGH);
    }
    start_btn->Hide();
    for (int place = 0; const auto& box : boxes_) box->MoveCenter(WayToMiddle(place++));
}

void DrawInfoWin::Draw(DrawItem& box) {
    // Remembered because ShowDrawResult needs to know which box to open once the reply is in.
    select_obj = &box;
    SendAndAwait(CTS_GAMECMD_DRAW_LOTTERY_T{.nType3 = kind_, .bUseDiamond4 = kind_ == DrawType::HIGH_DRAW});
}

void DrawInfoWin::DrawRst(const DrawReply& reply) {
    using enum STC_GAMECMD_DRAW_LOTTERY_T::enum_rst;
    // A refused draw leaves the bag and the boxes as they were.
    if (Refused(reply.head.nRst1,
                {{RST_ITEM_NOT_ENOUGH, MB_TEXT::DRAW_POINT_NOT_ENOUGH},
                 {RST_DIAMOND_NOT_ENOUGH, Refusal::Recharge},
                 {RST_EQUIP_FULL, MB_TEXT::DRAW_EQUIP_NO_ROOM},
                 {RST_HELD_TOO_MANY, MB_TEXT::DRAW_PRIZE_HELD_AT_MOST}},
                MB_TEXT::UNKNOWN_ERR)) {
        return;
    }
    SettleDraw(reply);
    ShowDrawResult(reply.head);
    // Must follow SettleDraw, since the label reads the points left in the bag.
    ShowDrawPoints();
}

void DrawInfoWin::ShowDrawResult(const STC_GAMECMD_DRAW_LOTTERY_T& result) {
    SoundManager::PlayDrawMusic();
    const ItemInfo prize = ZelCmn::GetItemDetailByID(static_cast<uint32_t>(result.nAwardType3), result.nAwardID4);
    got_icon->SetSprite(prize.IconName);
    got_label->SetText(Text(MB_TEXT::DRAW_RESULT, prize.Name));
    terms->Hide();
    start_btn->Hide();
    font_prompt->Hide();
    got_item->Show();
    got_tween->Restart();

    // The opened box stands for the prize won, and the others show what was missed, in random
    // order. With nine prizes and nine boxes, removing the won one leaves eight for the other
    // eight boxes. Only the first match is removed, so a second entry of the same chance type
    // still shows.
    const DrawManager::Prizes& prizes = DrawManager::instance().PrizesOf(kind_);
    std::vector<LotteryUnit> missed(prizes.begin(), prizes.end());
    const auto won = std::ranges::find(missed, result.nAwardChanceType2, &LotteryUnit::nChanceType1);
    if (won != missed.end()) missed.erase(won);
    std::ranges::shuffle(missed, std::minstd_rand(std::random_device()()));
    for (size_t next = 0; const auto& box : boxes_) {
        box->can_draw = false;
        if (box.get() == select_obj.get()) {
            box->ShowOpen();
        } else if (next < missed.size()) {
            box->ShowPrize(missed[next++]);
        }
    }
}

}  // namespace ostrevan
