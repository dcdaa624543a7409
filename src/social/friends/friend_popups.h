#pragma once

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/pager.h"
#include "records/friend_records.h"

// The windows that open over the friend window.
namespace ostrevan {

// One friend, and what can be done with him.
class FriendMemberWin : public Window<FriendMemberWin> {
public:
    static constexpr auto kPath = PrefabName::FriendMemberWin;

    void InitialData(const FriendUnit& unit);

private:
    OPERATIONS(WriteEmail, WhisperFriend, DeleteFriend);
    WIDGET(Sprite, head_icon);
    WIDGET(Label, char_name_label);
    WIDGET(Label, guild_name_label);
    WIDGET(Label, force_label);

    void WriteEmail();
    void WhisperFriend();
    void DeleteFriend();

    FriendUnit now_unit;
};

// The lords who ask to be the player's friends.
class FriendApplyWin : public Window<FriendApplyWin> {
public:
    static constexpr auto kPath = PrefabName::FriendApplyWin;

private:
    OPERATIONS(GetApplyData, InitialData, TurnPage, ExpandFriendList);
    WIDGET(ScrollView, apply_list);
    WIDGET(Template, apply_item);
    WIDGET(Object, no_applications);
    WIDGET(Pager, pager);
    WIDGET(Label, price_label);

    void OnCreated() override;
    void GetApplyData();
    void InitialData();
    void TurnPage();
    void ExpandFriendList();
};

// Who has watered the player's tree.
class WaterLogWin : public Window<WaterLogWin> {
public:
    static constexpr auto kPath = PrefabName::WaterLogWin;

    void InitialData();

private:
    WIDGET(ScrollView, log_list);
    WIDGET(Template, log_item);
    WIDGET(Object, no_visits);
};

}  // namespace ostrevan
