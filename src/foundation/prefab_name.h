/*
 * Gives the code one spelling for each window and scene path, grouped by asset folder. The same
 * string is used to load a layout and to find the window while it is open, so a changed string has
 * to match the layout's place, and any literal copy of it has to change too. The compiler cannot
 * check that a layout exists; a wrong path shows only when loading it fails. All constants share
 * one namespace, so each name must be unique across the folders.
 */
#pragma once

// The path of each window: its layout under assets/Prefab, and its name while it is open.
namespace ostrevan::PrefabName {

// A path is the folder and the layout's name, with no extension. These are plain pointers:
// comparing two with == compares addresses, so compare them as std::string_view when the text
// matters.
inline constexpr const char* CharInfoWin = "CharInfo/CharInfoWin";
inline constexpr const char* CharSkillInfoWin = "CharInfo/CharSkillInfoWin";
inline constexpr const char* CharComIntroWin = "CharInfo/CharComIntroWin";
inline constexpr const char* PlayerSmpInfoWin = "CharInfo/PlayerSmpInfoWin";

inline constexpr const char* BarrackWin = "Army/BarrackWin";
inline constexpr const char* UpgradeSoldierWin = "Army/UpgradeSoldierWin";
// One letter away from UpgradeSpecialTroopWin, which is a different layout under StormAltar.
// Taking one for the other still compiles and opens the wrong window.
inline constexpr const char* UpgradeSpecialTroopsWin = "Army/UpgradeSpecialTroopsWin";
inline constexpr const char* SelectSoldierWin = "Army/SelectSoldierWin";

inline constexpr const char* SoldierDeployWin = "March/SoldierDeployWin";
// The plain name belongs to the March folder; the BT folder has its own BTArmyInfoWin.
inline constexpr const char* ArmyInfoWin = "March/ArmyInfoWin";
inline constexpr const char* ArmyDetailInfoWin = "March/ArmyDetailInfoWin";
inline constexpr const char* DefenseWarnWin = "March/DefenseWarnWin";
inline constexpr const char* MarchDetailWin = "March/MarchDetailWin";
inline constexpr const char* AssistWarnWin = "March/AssistWarnWin";
inline constexpr const char* AssistTroopDetailWin = "March/AssistTroopDetailWin";
inline constexpr const char* ArmyFormationWin = "March/ArmyFormationWin";
inline constexpr const char* SiegeDetailWin = "March/SiegeDetailWin";
// Lies beside the other March warnings, while PopSiegeWarnWin is a separate layout under
// PopWindow.
inline constexpr const char* BesiegedWarnWin = "March/BesiegedWarnWin";
inline constexpr const char* AssistCounterSiegeWin = "March/AssistCounterSiegeWin";
inline constexpr const char* EnemyTroopWin = "March/EnemyTroopWin";

inline constexpr const char* VPLaunchWin = "VP/VPLaunchWin";
inline constexpr const char* VPStageWin = "VP/VPStageWin";
// The constant and its path are spelled differently. Code has to use the constant's spelling, and
// only the string has to match the layout.
inline constexpr const char* VPDelpoyWin = "VP/VPDeployWin";
inline constexpr const char* VPBattleResultWin = "VP/VPBattleResultWin";
// Three more battle logs exist, under Battle, Guild and Arena. The folder is part of a window's
// name, so each is found separately while open.
inline constexpr const char* VPBattleLogWin = "VP/VPBattleLogWin";

inline constexpr const char* WCStageWin = "WC/WCStageWin";
inline constexpr const char* WCStageInfoWin = "WC/WCStageInfoWin";
inline constexpr const char* WCBattleResultWin = "WC/WCBattleResultWin";

// Some of these names are also classes: popups.cpp uses PopWarnWin, PromptWin and LackVipWin as
// types. Keep the PrefabName qualifier on the constants, since a using-directive for this
// namespace would make the two meanings collide.
inline constexpr const char* PopWarnWin = "PopWindow/PopWarnWin";
inline constexpr const char* PopConfirmWin = "PopWindow/PopConfirmWin";
inline constexpr const char* PromptWin = "PopWindow/PromptWin";
inline constexpr const char* LackBuildQueueWin = "PopWindow/LackBuildQueueWin";
inline constexpr const char* LackVipWin = "PopWindow/LackVipWin";
// ShowLevelUpWindow reveals this one with the new level as its content, so the layout's
// RevealPanel has to accept a number.
inline constexpr const char* LevelUpWin = "PopWindow/LevelUpWin";
// ShowBattleResultWin picks from this pair, true for YouWonWin and false for YouLostWin, and
// reveals it without any content.
inline constexpr const char* YouWonWin = "PopWindow/YouWonWin";
inline constexpr const char* YouLostWin = "PopWindow/YouLostWin";
inline constexpr const char* PopSiegeWarnWin = "PopWindow/PopSiegeWarnWin";

// A scene is listed like a window and follows the same path rule; only the ending of its name
// differs.
inline constexpr const char* BattleScene = "Battle/BattleScene";
inline constexpr const char* BattleLogWin = "Battle/BattleLogWin";
// Ends in neither Win nor Scene, in the constant and the path alike, so a search by those endings
// passes over it.
inline constexpr const char* BattleResultLose = "Battle/BattleResultLose";
inline constexpr const char* DetectResultWin = "Battle/DetectResultWin";

inline constexpr const char* WorldMapLocateWin = "WorldMap/WorldMapLocateWin";
inline constexpr const char* WorldResInfoWin = "WorldMap/WorldResInfoWin";
inline constexpr const char* WorldPlayerInfoWin = "WorldMap/WorldPlayerInfoWin";
inline constexpr const char* MoveCityWin = "WorldMap/MoveCityWin";
inline constexpr const char* WorldCrystalMineInfoWin = "WorldMap/WorldCrystalMineInfoWin";

inline constexpr const char* BuildWin = "Building/BuildWin";
inline constexpr const char* CastleInfoWin = "Building/CastleInfoWin";
// The capital H stands in the path as well. Letter case counts wherever assets lie on a
// case-sensitive file system.
inline constexpr const char* WareHouseInfoWin = "Building/WareHouseInfoWin";
inline constexpr const char* ResBuildingInfoWin = "Building/ResBuildingInfoWin";
inline constexpr const char* ChangeResBuildingWin = "Building/ChangeResBuildingWin";

inline constexpr const char* UniversityWin = "Technology/UniversityWin";

// The constant has a capital S, but the folder and the layout are written Workshop; copy the path
// from the string, not from the constant's name.
inline constexpr const char* WorkShopWin = "Workshop/WorkshopWin";
inline constexpr const char* EquipMaterialHelpWin = "Workshop/EquipMaterialHelpWin";

inline constexpr const char* ItemsWin = "Items/ItemsWin";
inline constexpr const char* UseItemWin = "Items/UseItemWin";
inline constexpr const char* ChangeNameWin = "Items/ChangeNameWin";
inline constexpr const char* ChestInfoWin = "Items/ChestInfoWin";
inline constexpr const char* BuyEquipMaterialWin = "Items/BuyEquipMaterialWin";
inline constexpr const char* ChangeHeadWin = "Items/ChangeHeadWin";
inline constexpr const char* BuyMedalWin = "Items/BuyMedalWin";
inline constexpr const char* UseDragonEggWin = "Items/UseDragonEggWin";
inline constexpr const char* UsePegasusHornWin = "Items/UsePegasusHornWin";

// The layout is called EquipInfoWin, so searching the code for the layout's name leads to this
// string but not to the places that use the constant.
inline constexpr const char* EquipWin = "Equip/EquipInfoWin";

inline constexpr const char* CollectPosWin = "Favorite/CollectPosWin";
inline constexpr const char* FavoriteWin = "Favorite/FavoriteWin";

// Here the folder bears the window's own name, so the path repeats it; both halves are needed.
inline constexpr const char* AccelerateWin = "AccelerateWin/AccelerateWin";

inline constexpr const char* MessageWin = "Message/MessageWin";
inline constexpr const char* WriteMessageWin = "Message/WriteMessageWin";
inline constexpr const char* WriteSpecialMessageWin = "Message/WriteSpecialMessageWin";
inline constexpr const char* AnnounceWin = "Message/AnnounceWin";

inline constexpr const char* CityWallWin = "CityWall/CityWallWin";

inline constexpr const char* KingdomStatusWin = "KingdomStatus/KingdomStatusWin";
// Shares the folder of KingdomStatusWin rather than that of the Building windows.
inline constexpr const char* SmpBuildInfoWin = "KingdomStatus/SmpBuildInfoWin";

inline constexpr const char* QuestWin = "Quest/QuestWin";

inline constexpr const char* GuildCreateWin = "Guild/GuildCreateWin";
inline constexpr const char* GuildInfoWin = "Guild/GuildInfoWin";
inline constexpr const char* GuildCardWin = "Guild/GuildCardWin";
inline constexpr const char* GuildApplyWin = "Guild/GuildApplyWin";
inline constexpr const char* GuildMemberWin = "Guild/GuildMemberWin";
inline constexpr const char* GuildAbdicateWin = "Guild/GuildAbdicateWin";
inline constexpr const char* GuildIntroWin = "Guild/GuildIntroWin";
inline constexpr const char* GuildDonateWin = "Guild/GuildDonateWin";
inline constexpr const char* DonateTechIntroWin = "Guild/DonateTechIntroWin";
inline constexpr const char* DonationIntroWin = "Guild/DonationIntroWin";
// The Guild folder holds this scene together with the windows around it, so not everything under
// Guild is a window.
inline constexpr const char* GuildInstanceScene = "Guild/GuildInstanceScene";
inline constexpr const char* GuildInstanceStageWin = "Guild/GuildInstanceStageWin";
// Shortened to GI in both the constant and the layout, unlike its neighbours, which spell out
// GuildInstance.
inline constexpr const char* GIBattleLogWin = "Guild/GIBattleLogWin";
inline constexpr const char* GuildCommentWin = "Guild/GuildCommentWin";
inline constexpr const char* GuildWriteCommentWin = "Guild/GuildWriteCommentWin";
inline constexpr const char* GuildWarSituationWin = "Guild/GuildWarSituationWin";
inline constexpr const char* GuildGiftWin = "Guild/GuildGiftWin";

inline constexpr const char* RankWin = "Rank/RankWin";

// The folder's name is also the prefix here, which keeps this constant apart from CharInfoWin at
// the top.
inline constexpr const char* ChatCharInfoWin = "Chat/ChatCharInfoWin";

inline constexpr const char* SettingWin = "Setting/SettingWin";
inline constexpr const char* ModifyPassWin = "Setting/ModifyPassWin";
inline constexpr const char* RegisterAccountWin = "Setting/RegisterAccountWin";
inline constexpr const char* RedeemWin = "Setting/RedeemWin";
inline constexpr const char* TermWin = "Setting/TermWin";

inline constexpr const char* DrawInfoWin = "Draw/DrawInfoWin";

// The VIP folder is not the VP folder further up; the two differ by a single letter.
inline constexpr const char* VIPInfoWin = "VIP/VIPInfoWin";
// Kept under VIP, so moving or renaming that folder affects the login reward as well.
inline constexpr const char* LoginRewardWin = "VIP/LoginRewardWin";

// The folder is RechargeWin, without the ending that the layout has. ShowRechargePromptWindow
// opens the store through the class of the same name.
inline constexpr const char* RechargeWinApple = "RechargeWin/RechargeWinApple";

inline constexpr const char* FriendWin = "Friend/FriendWin";
inline constexpr const char* FriendApplyWin = "Friend/FriendApplyWin";
inline constexpr const char* FriendMemberWin = "Friend/FriendMemberWin";
inline constexpr const char* WaterLogWin = "Friend/WaterLogWin";
inline constexpr const char* SNSWin = "Friend/SNSWin";

inline constexpr const char* ArenaWin = "Arena/ArenaWin";
inline constexpr const char* ChallengeLogWin = "Arena/ChallengeLogWin";
inline constexpr const char* ArenaLoseWin = "Arena/ArenaLoseWin";
// An Arena layout in spite of its ending; the windows of the Event folder are listed separately
// below.
inline constexpr const char* ArenaEventWin = "Arena/ArenaEventWin";

// The prefix repeats the folder on each constant of this group. Keep it on new ones, since names
// such as ArmyInfoWin are already taken.
inline constexpr const char* BTStageWin = "BT/BTStageWin";
inline constexpr const char* BTTeamListWin = "BT/BTTeamListWin";
inline constexpr const char* BTRoomWin = "BT/BTRoomWin";
inline constexpr const char* BTBattleWin = "BT/BTBattleWin";
inline constexpr const char* BTArmyInfoWin = "BT/BTArmyInfoWin";
inline constexpr const char* BTTeamInfoWin = "BT/BTTeamInfoWin";
inline constexpr const char* BTLootInfoWin = "BT/BTLootInfoWin";
inline constexpr const char* BTLevelTroopWin = "BT/BTLevelTroopWin";
inline constexpr const char* BTResultWin = "BT/BTResultWin";

inline constexpr const char* LimitShopWin = "LimitShop/LimitShopWin";

inline constexpr const char* FreeGemWin = "FreeGem/FreeGemWin";

inline constexpr const char* EventWin = "Event/EventWin";
inline constexpr const char* FirstBuyWin = "Event/FirstBuyWin";
inline constexpr const char* TotalBuyWin = "Event/TotalBuyWin";
inline constexpr const char* AchievementWin = "Event/AchievementWin";
inline constexpr const char* EventIntroWin = "Event/EventIntroWin";
inline constexpr const char* UniversalEventWin = "Event/UniversalEventWin";

inline constexpr const char* ChampionWin = "Champion/ChampionWin";

inline constexpr const char* HolyGrailWarWin = "HolyGrailWar/HolyGrailWarWin";
// Belongs to the HolyGrailWar folder; there is no folder named after the city in this list.
inline constexpr const char* HolyCityWin = "HolyGrailWar/HolyCityWin";

inline constexpr const char* MarketWin = "Market/MarketWin";
inline constexpr const char* MarketOfferWin = "Market/MarketOfferWin";
inline constexpr const char* MarketAllianceRequestWin = "Market/MarketAllianceRequestWin";

// The lower-case "of" appears in the constant, the folder and the layout alike.
inline constexpr const char* RiseofEmpireWin = "RiseofEmpire/RiseofEmpireWin";

// The scene and the window of the same stem are two layouts, told apart only by their endings.
inline constexpr const char* AllianceCrystalScene = "AllianceCrystal/AllianceCrystalScene";
inline constexpr const char* AllianceCrystalWin = "AllianceCrystal/AllianceCrystalWin";
// The two Cave layouts lie in the AllianceCrystal folder, so their names alone do not tell where
// to look.
inline constexpr const char* AllianceCaveDefenderWin = "AllianceCrystal/AllianceCaveDefenderWin";
inline constexpr const char* AllianceCaveNPCWin = "AllianceCrystal/AllianceCaveNPCWin";

inline constexpr const char* DragonTamerWin = "DragonTamer/DragonTamerWin";
inline constexpr const char* DragonInfoWin = "DragonTamer/DragonInfoWin";
inline constexpr const char* DragonAllianceRecordWin = "DragonTamer/DragonAllianceRecordWin";

inline constexpr const char* DragonSummonWin = "DragonSummon/DragonSummonWin";
inline constexpr const char* DragonSummonDonateWin = "DragonSummon/DragonSummonDonateWin";
// Not the same as DragonInfoWin, which lies under DragonTamer; the extra word in the middle is the
// only difference between the names.
inline constexpr const char* DragonInfoSummonWin = "DragonSummon/DragonInfoSummonWin";
inline constexpr const char* DragonDonationRecordWin = "DragonSummon/DragonDonationRecordWin";

inline constexpr const char* PegasusLegendWin = "PegasusLegend/PegasusLegendWin";
inline constexpr const char* PegasusCityWin = "PegasusLegend/PegasusCityWin";

inline constexpr const char* StormAltarWin = "StormAltar/StormAltarWin";
inline constexpr const char* UpgradeSpecialTroopWin = "StormAltar/UpgradeSpecialTroopWin";

inline constexpr const char* DarkKnightWin = "DarkKnight/DarkKnightWin";
inline constexpr const char* DarkKnightCityWin = "DarkKnight/DarkKnightCityWin";
// This and the siege window next to it lie under DarkKnight, although their names begin like those
// of the AllianceWar group below.
inline constexpr const char* AllianceCastleWin = "DarkKnight/AllianceCastleWin";
inline constexpr const char* AllianceCastleSiegeWin = "DarkKnight/AllianceCastleSiegeWin";
inline constexpr const char* DarkCityListWin = "DarkKnight/DarkCityListWin";

// Has neither ending, Scene nor Win, unlike the other layouts of its folder.
inline constexpr const char* AllianceWarBattlefield = "AllianceWar/AllianceWarBattlefield";
inline constexpr const char* AllianceWarAreaWin = "AllianceWar/AllianceWarAreaWin";
// Written Npc here but NPC in AllianceCaveNPCWin; each string keeps the case of its own layout.
inline constexpr const char* AllianceWarCastleNpcWin = "AllianceWar/AllianceWarCastleNpcWin";
inline constexpr const char* AllianceWarDefendWin = "AllianceWar/AllianceWarDefendWin";
inline constexpr const char* AllianceWarQuestWin = "AllianceWar/AllianceWarQuestWin";
inline constexpr const char* AllianceWarRankWin = "AllianceWar/AllianceWarRankWin";
inline constexpr const char* AllianceWarWarnWin = "AllianceWar/AllianceWarWarnWin";
inline constexpr const char* AllianceWarHelpWin = "AllianceWar/AllianceWarHelpWin";

}  // namespace ostrevan::PrefabName
