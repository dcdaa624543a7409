#pragma once

#include <string>

#include "engine/text_format.h"
#include "foundation/mb_text.h"

namespace ostrevan {
namespace ZelCmn {

// The text as the message table has it, placeholders and all. Never fails.
std::string GetWarnErrTipFromMB(MB_TEXT tipid);

}  // namespace ZelCmn

// A numbered text with its placeholders filled: Text(MB_TEXT::HAVE_NUMBER, count).
template <class... Arguments>
std::string Text(MB_TEXT number, const Arguments&... arguments) {
    static_assert(!(std::is_same_v<Arguments, MB_TEXT> || ...), "wrap an inner message in Text()");
    return Format(ZelCmn::GetWarnErrTipFromMB(number), arguments...);
}

}  // namespace ostrevan
