#pragma once

#include "connection/wire/codec.h"
#include "engine/singleton.h"
#include "records/raid_records.h"

namespace ostrevan {

// The pegasus legend: guarded cities to raid, with no score and no ranks.
class PegasusLegendManager : public Singleton<PegasusLegendManager> {
public:
    void GetStatus();
    void GetStatusRst(const STC_GAMECMD_WORLD_MONSTER_GET_STATUS_T& reply);
    void GetPegasusList(uint32_t page, uint32_t pagesize);
    void GetPegasusListRst(const TargetPage& reply);
    void GetPegasusDetailInfo(uint32_t x, uint32_t y);
    void GetPegasusDetailInfoRst(ByteView reply);

    TargetPage PegasusList;
    int64_t endtime = 0;
};

}  // namespace ostrevan
