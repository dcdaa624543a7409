/*
 * Keeps a page number within the page count and redraws the label and arrows whenever either is
 * set.
 */
#include "foundation/widgets/pager.h"

#include <fmt/format.h>

#include "foundation/formats.h"

namespace ostrevan {

COMPONENT(Pager);

void Pager::Configure(const Element& element) { on_change = ReadAction(element, "on-change", object()); }

void Pager::SetTotal(int64_t items, int32_t items_per_page) {
    // Clamped before the cast, so a huge total cannot wrap to a negative one.
    page_count_ = ZelCmn::GetPageNum(static_cast<int32_t>(std::clamp<int64_t>(items, 0, INT32_MAX)), items_per_page);
    GoTo(page_);
}

void Pager::Turn(int32_t pages) {
    const int32_t before = page_;
    GoTo(page_ + pages);
    // At the first or last page the number stays, and the handler is not called.
    if (page_ != before) Fire(on_change);
}

void Pager::GoTo(int32_t page) {
    // Needs a page count of at least 1. Page 5 becomes 3 when only 3 pages are left.
    page_ = std::clamp(page, 1, page_count_);
    page_num->SetText(fmt::format("{}/{}", page_, page_count_));
    prev_button->SetEnabled(page_ > 1);
    next_button->SetEnabled(page_ < page_count_);
}

}  // namespace ostrevan
