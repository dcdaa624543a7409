#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace ostrevan {

// A button that shows the chosen one of some texts, and opens the list of them when tapped.
class DropDown : public Button {
public:
    void Configure(const Element& element) override;

    // Chooses the first, and calls no handler.
    void SetItems(std::vector<std::string> items);
    // A change calls the handler, as the player's choice does.
    void Select(int index);
    // -1 while there are no items.
    int selected() const { return selected_; }
    bool Responds() const override { return true; }

    std::function<void(int)> on_change;

private:
    void Tapped() override;
    void OnDestroyed() override { Close(); }
    void Close();

    std::vector<std::string> items_;
    int selected_ = -1;
    Handle<Object> list_;
};

}  // namespace ostrevan
