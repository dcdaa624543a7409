/*
 * Puts the payload's bytes, unchanged, directly behind an encoded head that carries the command.
 */
#include "realm/core/message.h"

namespace ostrevan::realm {

Bytes GameRecord(GAME_MSG command, ByteView payload) {
    Bytes record = Encode(QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T{.nGameCmd2 = command});
    record.insert(record.end(), payload.begin(), payload.end());
    return record;
}

}  // namespace ostrevan::realm
