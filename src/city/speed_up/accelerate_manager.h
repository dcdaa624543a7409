#pragma once

#include <cstdint>

#include "records/speed_up_records.h"

// Speeds up any task, and hands the result to the manager that owns it.
namespace ostrevan::AccelerateManager {

void InstantAcc(uint64_t event_id, TIME_EVENT type);
void InstantAccRst(const STC_GAMECMD_ACCELERATE_T& reply);
void AccUseItem(uint64_t event_id, TIME_EVENT type, uint32_t excel_id, uint32_t num, bool buy);
void AccUseItemRst(const STC_GAMECMD_USE_ITEM_ACCELERATE_T& reply);

}  // namespace ostrevan::AccelerateManager
