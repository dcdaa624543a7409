#include "records/player_records.h"

namespace ostrevan {
namespace {

uint32_t CMN_PLAYER_CARD_INFO::*FieldOf(RESOURCE_TYPE type) {
    switch (type) {
        case RESOURCE_TYPE::FOOD: return &CMN_PLAYER_CARD_INFO::Food;
        case RESOURCE_TYPE::WOOD: return &CMN_PLAYER_CARD_INFO::Wood;
        case RESOURCE_TYPE::ORE: return &CMN_PLAYER_CARD_INFO::Ore;
        case RESOURCE_TYPE::GOLD: return &CMN_PLAYER_CARD_INFO::Gold;
        default: return nullptr;
    }
}

}  // namespace

uint32_t CMN_PLAYER_CARD_INFO::Resource(RESOURCE_TYPE type) const {
    const auto field = FieldOf(type);
    return field ? this->*field : 0;
}

void CMN_PLAYER_CARD_INFO::SetResource(RESOURCE_TYPE type, uint32_t amount) {
    if (const auto field = FieldOf(type)) this->*field = amount;
}

}  // namespace ostrevan
