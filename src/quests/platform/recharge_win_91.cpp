#include "quests/platform/recharge_win_91.h"

#include "foundation/popups.h"
#include "tables/description_tables.h"

namespace ostrevan {
namespace {

constexpr uint32_t kVipExplanation = 3;

}  // namespace

COMPONENT(RechargeWin91);

void RechargeWin91::RevealPanel() {
    // In the depth stack, so that the explanation it opens comes in front of it.
    BringToFront();
    After(0, [this] { slide_in->PlayForward(); });
}

void RechargeWin91::OpenVipExplainWin() {
    const auto row = CommonMB::InstanceMBInfo_Map.find(kVipExplanation);
    if (row != CommonMB::InstanceMBInfo_Map.end()) ShowBulletin(row->second.mode, row->second.Rule1);
}

}  // namespace ostrevan
