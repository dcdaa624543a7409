#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/ui/widgets.h"

namespace ostrevan {

// The page number of a long list between its two arrows: <include prefab="Shared/Pager" id="pager" on-change="..."/>.
class Pager : public Component, public Configurable {
public:
    void Configure(const Element& element) override;

    // These three call no handler. A list that has shrunk brings the page back to its last.
    void SetTotal(int64_t items, int32_t items_per_page = 10);
    void Reset() { GoTo(1); }
    // Back to the page whose items are shown, after the next one was refused.
    void ShowPage(int32_t page) { GoTo(page); }

    void NextPage() { Turn(1); }
    void PrevPage() { Turn(-1); }

    // From 1, as the player counts; and from 0, as the server does.
    int32_t page() const { return page_; }
    uint32_t index() const { return static_cast<uint32_t>(page_ - 1); }

    // For a list that the client holds whole: sets the total and answers with the items of the current page.
    template <class Item>
    std::span<const Item> PageOf(const std::vector<Item>& items, int32_t items_per_page = 10) {
        SetTotal(std::ssize(items), items_per_page);
        const auto per_page = static_cast<size_t>(items_per_page);
        const auto rest = std::span(items).subspan(index() * per_page);
        return rest.first(std::min(per_page, rest.size()));
    }

    // The player has turned the page.
    std::function<void()> on_change;

private:
    OPERATIONS(NextPage, PrevPage);
    WIDGET(Button, prev_button);
    WIDGET(Label, page_num);
    WIDGET(Button, next_button);

    void OnCreated() override { Reset(); }
    void Turn(int32_t pages);
    void GoTo(int32_t page);

    int32_t page_ = 1;
    int32_t page_count_ = 1;
};

}  // namespace ostrevan
