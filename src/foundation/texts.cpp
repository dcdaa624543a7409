#include "foundation/texts.h"

#include "tables/lord_tables.h"

namespace ostrevan::ZelCmn {

std::string GetWarnErrTipFromMB(MB_TEXT tipid) {
    // Built in, since it is needed when the tables could not be fetched.
    if (tipid == MB_TEXT::NET_ERR) return "Net error,please check internet";
    const auto row = CommonMB::Warn_Err_Tips_Map.find(static_cast<int32_t>(tipid));
    return row == CommonMB::Warn_Err_Tips_Map.end() ? "unknown err" : row->second;
}

}  // namespace ostrevan::ZelCmn
