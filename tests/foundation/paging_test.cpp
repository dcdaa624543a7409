/*
 * Drives a paged list with finger gestures and checks which items lie in view. A small panel holds
 * five surfaces of two slots, and the storage renumbers those slots as pages turn, so a long list
 * needs no more objects. Each test sets the capacity first, then swipes or resets, and reads back
 * slot numbers and the pages reported as settled.
 */
#include <gmock/gmock.h>

#include "foundation/paging/paging_draggable_panel.h"
#include "tests/support/bare_stage.h"

namespace ostrevan::test {
namespace {

constexpr Vec2 kCell{100, 80};
constexpr float kPageWidth = 2 * kCell.x;

struct NumberSlot : PagingStorageSlot {
    int32_t gid() const override { return index; }
    void SetGid(int32_t gid) override { index = gid; }
    void ResetItem() override { drawn = index; }

    // The number given and the number last drawn are kept apart, so a slot renumbered without a
    // redraw shows up as a difference.
    int32_t index = -1;
    int32_t drawn = -1;
};

// Five surfaces of two slots each.
class Carousel : public BareStage {
protected:
    void SetUp() override {
        Object& panel = Object::Create("panel");
        panel.size = {kPageWidth, kCell.y};
        Object& pages = Object::Create("pages", &panel);
        // Puts the pages' origin at the panel's left edge, x = -100, which FirstItemInView relies
        // on.
        pages.MoveTo(panel.size * Vec2{-0.5f, 0.5f});
        for (int i = 0; i < 5; ++i) Object::Create("page", &pages).Add<PagingSurface>(MakeSlot, 1, 2, kCell);
        storage = &pages.Add<PagingStorage>(kPageWidth);
        storage->onDragingPage = [this](int32_t page) { settled.push_back(page); };
        panel.Add<PagingDraggablePanel>(*storage).scale = {1, 0};
    }

    static PagingStorageSlot& MakeSlot(Object& page) {
        Object& cell = Object::Create("slot", &page);
        cell.size = kCell;
        cell.Add<PagingDragContents>();
        return cell.Add<NumberSlot>();
    }

    void Swipe(float pages) {
        Finger(InputEvent::Kind::kDown, {});
        Finger(InputEvent::Kind::kMove, {pages * kPageWidth, 0});
        Finger(InputEvent::Kind::kUp, {pages * kPageWidth, 0});
        RunFrames(20);
    }

    int32_t FirstItemInView() {
        for (Object* slot : storage->GetAvailableItems()) {
            if (std::abs(slot->WorldRect().min.x + kPageWidth / 2) <= 1) return slot->Get<NumberSlot>()->gid();
        }
        return -1;
    }

    PagingStorage* storage = nullptr;
    std::vector<int32_t> settled;
};

TEST_F(Carousel, FiveSurfacesShowTwelvePagesBothWaysAndStopAtTheEnds) {
    storage->SetCapacity(23);
    // A fifth of a page is too short a drag and springs back, while 0.3 turns the page.
    Swipe(-0.2f);
    EXPECT_EQ(FirstItemInView(), 0);
    // 23 items in twos make 12 pages, so swipes 12 and 13 must stay on page 11, whose first item
    // is 22.
    for (int32_t swipes = 1; swipes <= 13; ++swipes) {
        Swipe(-0.3f);
        ASSERT_EQ(FirstItemInView(), 2 * std::min(swipes, 11)) << swipes;
    }
    for (int32_t page = 10; page >= -1; --page) {
        Swipe(0.4f);
        ASSERT_EQ(FirstItemInView(), 2 * std::max(page, 0)) << page;
        EXPECT_EQ(settled.back(), std::max(page, 0));
    }
}

TEST_F(Carousel, RenumberingStaysWithinTheListAndAShortListUsesFewerSurfaces) {
    const auto drawn = [this] {
        std::vector<int32_t> items;
        for (Object* slot : storage->GetAvailableItems()) items.push_back(slot->Get<NumberSlot>()->drawn);
        return items;
    };
    storage->SetCapacity(20);
    storage->ResetAllSurfaces1(9);
    // Page 9 is the last, so the five surfaces cover pages 5 to 9 and not numbers past 19.
    EXPECT_THAT(drawn(), testing::ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19));

    storage->SetCapacity(3);
    storage->ResetAllSurfaces();
    // Three items need two pages, and page 9 is pulled back to 1. Slots come in whole pages, so
    // number 3 is drawn too.
    EXPECT_THAT(drawn(), testing::ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(settled, testing::ElementsAre(9, 1));
}

}  // namespace
}  // namespace ostrevan::test
