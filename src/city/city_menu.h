#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_clip.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"

namespace ostrevan {

struct TimedStoreUnit;

// The buttons that can call for the player's attention.
enum class MenuBadge { kMail, kQuests, kFriends, kConquest, kArmy };

// The buttons and indicators round the edge of the main screen: the part of BuildingManager that leads to the other
// features. Outside the main scene there are no indicators, and their operations do nothing.
class CityMenu : public Component {
public:
    static void ShowBadge(MenuBadge badge, bool show);

    void ShowDrawAnim();
    void CloseDrawAnim();
    void ShowBoxAnim(bool show);
    void CheckLimitShopAnim(bool visible);
    void ManageFreeGemBtn();
    void RefreshMaxForce(uint32_t max_force);
    void ShowAllianceWarBtn(bool show);
    // Shows the half-time icon while a status shortens building.
    void CheckHalfTime();
    // Asks for the war's medal score after `waittime`, and then at the war's own period.
    void OpenAllianceWarMedalRefresh(int32_t waittime);
    void CloseAllianceWarMedalRefresh();

    void OpenAllianceWarWin();
    void OpenArenaWin();
    void OpenArmyInfoWin();
    void OpenDrawWin();
    void OpenEventWin();
    void OpenFreeGemWin();
    void OpenFriendWin();
    void OpenGuildWin();
    void OpenItemsWin();
    void OpenJinKuangExplainWin();
    void OpenKingdomStatusBuildPanel();
    void OpenKingdomStatusWin();
    void OpenLimitShopWin();
    void OpenMessageWin();
    void OpenQuestWin();
    void OpenRechargeEvent();
    void OpenRechargeWin();
    void OpenSettingWin();
    void OpenShaoTaWin();
    void OpenStormAltar();
    void OpenTradeMarketWin();
    void OpenVIPInfoWin();
    void OpenVP();
    // The buried treasure; OpenWCStageWin is the world conquest.
    void OpenWC();
    void OpenWCStageWin();
    void ShowForceIntro();

protected:
    void OnStart() override;

private:
    OPERATIONS(OpenAllianceWarWin, OpenArenaWin, OpenArmyInfoWin, OpenDrawWin, OpenEventWin, OpenFreeGemWin,
               OpenFriendWin, OpenGuildWin, OpenItemsWin, OpenJinKuangExplainWin, OpenKingdomStatusBuildPanel,
               OpenKingdomStatusWin, OpenLimitShopWin, OpenMessageWin, OpenQuestWin, OpenRechargeEvent, OpenRechargeWin,
               OpenSettingWin, OpenShaoTaWin, OpenStormAltar, OpenTradeMarketWin, OpenVIPInfoWin, OpenVP, OpenWC,
               OpenWCStageWin, ShowForceIntro);

    Routine LimitShopMarquee();
    void ShowOffer(const TimedStoreUnit& offer);
    Routine RefreshMedals(int32_t waittime);

    WIDGET(Tween, draw_anim);
    WIDGET(SpriteClip, box_anim);
    WIDGET(Object, FreeGemBtn);
    WIDGET(Object, TimeHalfIcon);
    WIDGET(Object, LimitShopObj);
    WIDGET(Sprite, LimitItemIcon);
    WIDGET(Object, AllianceWarBtn);
    WIDGET(Label, max_force_label);
    WIDGET(Toggle, halls_btn);
};

}  // namespace ostrevan
