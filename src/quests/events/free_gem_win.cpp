/*
 * Lists the free diamond offers and starts the one that is tapped. The window asks for the
 * statuses as it starts, and FreeGemManager calls InitialData when the reply is in. Each row then
 * keeps only its offer's ID, which decides what a tap does.
 */
#include "quests/events/free_gem_win.h"

#include "foundation/popups.h"
#include "foundation/store_links.h"
#include "foundation/widgets/row_list.h"
#include "quests/events/free_gem_manager.h"
#include "quests/events/tapjoy_manager.h"
#include "quests/platform/ad_managers.h"
#include "tables/purchase_tables.h"

namespace ostrevan {
namespace {

class FreeGemItem : public Component {
public:
    void InitialData(const FreeGemInfo& info) {
        item_id = FreeOffer{info.ExcelID};
        logo->SetSprite(info.IconName);
        desc_label->SetText(info.RewardDesc);
    }

private:
    OPERATIONS(GetGem);
    WIDGET(Sprite, logo);
    WIDGET(Label, desc_label);

    void GetGem() {
        switch (item_id) {
            // The only offer claimed from here; the others just start a video or an offer wall.
            case FreeOffer::kRate: OpenAppUrl(); return FreeGemManager::instance().ReqClaimFreeGem(item_id);
            case FreeOffer::kVideo:
            case FreeOffer::kSecondVideo:
                // A false result means that no video could be shown, so the player is told instead
                // of seeing nothing happen.
                if (!AdColonyManager::ShowV4VC()) Prompt(MB_TEXT::NO_MORE_ADCOLONY);
                return;
            case FreeOffer::kOfferWall: return TapjoyManager::instance().ShowOfferWall();
            case FreeOffer::kWebOfferWall: return TapjoyManager::instance().ShowWebOfferWall();
            default: return;
        }
    }

    FreeOffer item_id{};
};

}  // namespace

COMPONENT(FreeGemItem);
COMPONENT(FreeGemWin);

void FreeGemWin::OnStart() { FreeGemManager::instance().ReqFreeGemData(); }

void FreeGemWin::InitialData() {
    std::vector<FreeGemInfo> offers;
    // The table supplies the texts and the order, the manager says which rows count. If none does,
    // the note takes their place.
    for (const auto& [id, info] : CommonMB::FreeGemInfo_Map) {
        if (FreeGemManager::instance().IsListed(FreeOffer{info.ExcelID})) offers.push_back(info);
    }
    FillRows<FreeGemItem>(*offer_grid, *offer_item, offers);
    empty_note->Show(offers.empty());
}

}  // namespace ostrevan
