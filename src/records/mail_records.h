#pragma once

#include "records/record.h"

namespace ostrevan {

enum class MAIL_TYPE : uint8_t { MAIL_TYPE_PRIVATE = 1, MAIL_TYPE_GUILD = 2, MAIL_TYPE_SYSTEM = 4 };

// What a mail carries as its extra data.
enum class MAIL_FLAG : uint8_t {
    MAIL_FLAG_NORMAL = 1,
    MAIL_FLAG_COMBAT = 2,
    MAIL_FLAG_AWARD = 3,
    MAIL_GM = 4,
    MAIL_FLAG_SHOW_LOOT = 5,
    MAIL_FLAG_SCOUT_PLAYER = 6,
    MAIL_FLAG_SCOUT_WORLDRES = 7,
    MAIL_FLAG_SCOUT_CRYSTAL = 8,
};

// A received mail.
struct MailUnit {
    uint32_t nMailID1 = 0;
    uint64_t nSenderID2 = 0;
    MAIL_TYPE nType3{};
    MAIL_FLAG nFlag4{};
    uint8_t bReaded5 = 0;
    uint32_t nTime6 = 0;
    FixedText<32> szSender8;
    FixedText<32> szGuildName10;
    std::string szTitle12;
    std::string szText14;
    std::vector<uint8_t> szExtData16;
    WIRE_FIELDS(nMailID1, nSenderID2, nType3, nFlag4, bReaded5, nTime6, szSender8, szGuildName10, szTitle12, szText14,
                szExtData16);
};
static_assert(WireSize<MailUnit>() == 95);

}  // namespace ostrevan
