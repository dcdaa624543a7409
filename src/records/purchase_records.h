/*
 * Lays out the messages that turn a store receipt into diamonds, claim free diamonds and draw from
 * the lottery. A receipt goes out as one text, and the reply returns a receipt text beside the
 * result and the amounts credited. Free offers are listed and claimed under the same FreeOffer id.
 * Where rows follow a reply, the last field of its head counts them, and a WireList alias ties
 * that count to the row type.
 */
#pragma once

#include <string_view>

#include "records/game_command.h"
#include "records/reward_records.h"

// Buying diamonds, earning them for free, and spending them on the lottery.
namespace ostrevan {

struct CTS_GAMECMD_LOG_RECHARGE_TRY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_LOG_RECHARGE_TRY;
    uint32_t nDiamond3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nDiamond3);
};
static_assert(WireSize<CTS_GAMECMD_LOG_RECHARGE_TRY_T>() == 9);

// The store's product id of each diamond package: this, followed by the package's diamonds.
inline constexpr std::string_view kDiamondProductPrefix = "com.divedozur.diamonds.";

// A receipt is the order id, the product id, the package name and the purchase token, joined by spaces.
template <GAME_MSG Command>
struct ReceiptRequest {
    // Command only fills in nGameCmd2, so both aliases share one layout yet remain separate types,
    // and one cannot be passed where the other is wanted.
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nClientTime3 = 0;
    // Four parts make three spaces, so no part may contain a space, or those after it would shift
    // by one.
    std::string szBill5;
    WIRE_FIELDS(nCmd1, nGameCmd2, nClientTime3, szBill5);
};
using CTS_GAMECMD_STORE_BILL_T = ReceiptRequest<GAME_MSG::GAMECMD_STORE_BILL>;
using CTS_GAMECMD_STORE_RECEIPT_T = ReceiptRequest<GAME_MSG::GAMECMD_STORE_RECEIPT>;
// The size is worked out at compile time and counts szBill5 as 4 bytes whatever it holds: 1 + 4 +
// 4 + 4 = 13. A real request is longer by its text.
static_assert(WireSize<CTS_GAMECMD_STORE_BILL_T>() == 13);

struct STC_GAMECMD_RECHARGE_DIAMOND_T {
    // A negative result does not always end the matter. After -11 or -12 the receipt must stay
    // stored to be sent again, so code that drops it on every failure would lose a paid purchase.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_BAD_RECEIPT = -1,
        RST_ALREADY_CREDITED = -10,
        RST_DIAMONDS_AT_MOST = -11,    // the wallet cannot hold them: the receipt is kept for later
        RST_GIFT_HELD_TOO_MANY = -12,  // nor the items of the gifts that it earns: kept for later too
    };
    // It starts as RST_OK, so code that builds this reply has to set the result on each path that
    // fails.
    enum_rst nRst1{};
    uint32_t nAddedDiamond2 = 0;
    uint32_t nGiftDiamond3 = 0;
    uint32_t nVip4 = 0;
    uint32_t nAddedVipPoint5 = 0;
    // With the receipt in the reply, the client can tell which of several waiting receipts the
    // result belongs to.
    std::string szReceipt7{};
    WIRE_FIELDS(nRst1, nAddedDiamond2, nGiftDiamond3, nVip4, nAddedVipPoint5, szReceipt7);
};
static_assert(WireSize<STC_GAMECMD_RECHARGE_DIAMOND_T>() == 24);

// There is no result field here: the first four bytes are already the diamonds, and a reader that
// expects nRst1 would take them for an error code.
struct STC_GAMECMD_FIRST_RECHARGE_AWARD_T {
    uint32_t nAwardDiamond1 = 0;
    int32_t nItemUnitNum2 = 0;
    WIRE_FIELDS(nAwardDiamond1, nItemUnitNum2);
};
static_assert(WireSize<STC_GAMECMD_FIRST_RECHARGE_AWARD_T>() == 8);
using FirstRechargeAward = WireList<&STC_GAMECMD_FIRST_RECHARGE_AWARD_T::nItemUnitNum2, ItemUnit>;

// It differs from the first recharge award by the total in front, which moves the award and the
// row count four bytes on. The two heads are therefore not interchangeable.
struct STC_GAMECMD_TOTAL_RECHARGE_AWARD_T {
    uint32_t nTotalDiamond1 = 0;
    uint32_t nAwardDiamond2 = 0;
    int32_t nItemUnitNum3 = 0;
    WIRE_FIELDS(nTotalDiamond1, nAwardDiamond2, nItemUnitNum3);
};
static_assert(WireSize<STC_GAMECMD_TOTAL_RECHARGE_AWARD_T>() == 12);
using TotalRechargeAward = WireList<&STC_GAMECMD_TOTAL_RECHARGE_AWARD_T::nItemUnitNum3, ItemUnit>;

using CTS_GAMECMD_GET_PAY_SERIAL_T = BareRequest<GAME_MSG::GAMECMD_GET_PAY_SERIAL>;

struct STC_GAMECMD_GET_PAY_SERIAL_T {
    int32_t nRst1 = 0;
    FixedText<36> szPaySerial3;
    WIRE_FIELDS(nRst1, szPaySerial3);
};
static_assert(WireSize<STC_GAMECMD_GET_PAY_SERIAL_T>() == 40);

// The values begin at 2, so a FreeOffer set by empty braces is 0 and matches no offer. The id has
// to be filled in before a claim is sent.
enum class FreeOffer : uint32_t {
    kRate = 2,
    kVideo = 3,
    kSecondVideo = 4,
    kOfferWall = 5,
    kWebOfferWall = 6,
    kOtherStore = 7
};

// Two separate flags mean that an offer can be switched on and yet have nothing to fetch.
struct FreeDiamondStatus {
    FreeOffer nExcelID1{};
    uint8_t bOnOff2 = 0;
    uint32_t nDiamond3 = 0;
    uint8_t CanFetch4 = 0;
    WIRE_FIELDS(nExcelID1, bOnOff2, nDiamond3, CanFetch4);
};
// 4 + 1 + 4 + 1 = 10, so a list of three offers takes 8 + 3 * 10 = 38 bytes.
static_assert(WireSize<FreeDiamondStatus>() == 10);

using CTS_GAMECMD_GET_FREE_DIAMOND_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_FREE_DIAMOND_STATUS>;

struct STC_GAMECMD_GET_FREE_DIAMOND_STATUS_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_FREE_DIAMOND_STATUS_T>() == 8);
using FreeDiamondList = WireList<&STC_GAMECMD_GET_FREE_DIAMOND_STATUS_T::nNum2, FreeDiamondStatus>;

struct CTS_GAMECMD_FETCH_FREE_DIAMOND_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_FETCH_FREE_DIAMOND;
    FreeOffer nExcelID3{};
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3);
};
static_assert(WireSize<CTS_GAMECMD_FETCH_FREE_DIAMOND_T>() == 9);

// The offer id is returned, so the claim can be matched to its offer without keeping the request.
struct STC_GAMECMD_FETCH_FREE_DIAMOND_T {
    int32_t nRst1 = 0;
    FreeOffer nExcelID2{};
    uint32_t nDiamond3 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nDiamond3);
};
static_assert(WireSize<STC_GAMECMD_FETCH_FREE_DIAMOND_T>() == 12);

struct CTS_GAMECMD_UPLOAD_FACEBOOK_ACCOUNT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_UPLOAD_FACEBOOK_ACCOUNT;
    FixedText<129> szFacebookAccount4;
    WIRE_FIELDS(nCmd1, nGameCmd2, szFacebookAccount4);
};
static_assert(WireSize<CTS_GAMECMD_UPLOAD_FACEBOOK_ACCOUNT_T>() == 134);

// As with FreeOffer, empty braces give 0, which is neither draw.
enum class DrawType : uint32_t { NORMAL_DRAW = 1, HIGH_DRAW = 2 };

struct CTS_GAMECMD_GET_LOTTERY_CONTENT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_LOTTERY_CONTENT;
    DrawType nType3{};
    WIRE_FIELDS(nCmd1, nGameCmd2, nType3);
};
static_assert(WireSize<CTS_GAMECMD_GET_LOTTERY_CONTENT_T>() == 9);

// nType2 says which draw the units belong to, which matters when both contents have been asked
// for.
struct STC_GAMECMD_GET_LOTTERY_CONTENT_T {
    int32_t nRst1 = 0;
    DrawType nType2{};
    uint32_t nLotteryUnitNum3 = 0;
    WIRE_FIELDS(nRst1, nType2, nLotteryUnitNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_LOTTERY_CONTENT_T>() == 12);
using LotteryContent = WireList<&STC_GAMECMD_GET_LOTTERY_CONTENT_T::nLotteryUnitNum3, LotteryUnit>;

struct CTS_GAMECMD_DRAW_LOTTERY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_DRAW_LOTTERY;
    DrawType nType3{};
    uint8_t bUseDiamond4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nType3, bUseDiamond4);
};
static_assert(WireSize<CTS_GAMECMD_DRAW_LOTTERY_T>() == 10);

struct STC_GAMECMD_DRAW_LOTTERY_T {
    // The last two refusals depend on what the draw might give, not on what it would have given. A
    // full bag can therefore block a draw whose prize would have been no equipment at all.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_SUCH_DRAW = -1,
        RST_DIAMOND_NOT_ENOUGH = -10,
        RST_ITEM_NOT_ENOUGH = -11,
        RST_EQUIP_FULL = -12,    // the bag has no room for a piece that the draw may give
        RST_HELD_TOO_MANY = -13  // this realm's own: a prize item that the draw may give is held at the most
    };
    enum_rst nRst1{};
    uint32_t nAwardChanceType2 = 0;
    LOTTERY_AWARD_TYPE nAwardType3{};
    uint32_t nAwardID4 = 0;
    uint64_t nEquipID5 = 0;
    uint32_t nDiamond6 = 0;
    uint8_t bUseDiamond7 = 0;
    // This counts the rows of ItemUnit after the head, not the items within them. At 0 the reply
    // ends here.
    uint32_t nCostItemNum8 = 0;
    WIRE_FIELDS(nRst1, nAwardChanceType2, nAwardType3, nAwardID4, nEquipID5, nDiamond6, bUseDiamond7, nCostItemNum8);
};
// Six four-byte fields, the 64-bit equipment id and one flag: 24 + 8 + 1 = 33.
static_assert(WireSize<STC_GAMECMD_DRAW_LOTTERY_T>() == 33);
// With the items that were paid.
using DrawReply = WireList<&STC_GAMECMD_DRAW_LOTTERY_T::nCostItemNum8, ItemUnit>;

}  // namespace ostrevan
