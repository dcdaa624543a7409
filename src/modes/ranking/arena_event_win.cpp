/*
 * Fills the arena event's window with its end time, score, rules and a hint on scoring.
 */
#include "modes/ranking/arena_event_win.h"

namespace ostrevan {
namespace {

constexpr int32_t kScoreHintRow = 2;

}  // namespace

COMPONENT(ArenaEventWin);

void ArenaEventWin::ShowDetails() {
    const EventDescriptions& texts = CommonMB::ArenaEventDesc_Map;
    status->InitialData(event().endtime, event().score);
    status->SetRules(texts);
    // Without row 2 in the table, score_desc keeps its present text.
    if (const auto hint = texts.find(kScoreHintRow); hint != texts.end()) score_desc->SetText(hint->second.DescText);
}

}  // namespace ostrevan
