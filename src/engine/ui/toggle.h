#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"

namespace ostrevan {

// A check box, or a radio button or tab, of which one in its group is checked.
class Toggle : public Button {
public:
    explicit Toggle(bool exclusive = false);

    void Configure(const Element& element) override;
    void Link(const Element& element, const FindById& find) override;

    // A change calls the handlers, as a tap does.
    void SetChecked(bool checked = true);
    void SetCheckedQuietly(bool checked = true) { Change(checked); }
    bool checked() const { return checked_; }
    bool Responds() const override { return true; }

    std::function<void(bool)> on_change;
    std::function<void()> on_select;  // only when it becomes checked

private:
    friend class Tabs;
    struct Look {
        const SpriteInfo* background = nullptr;
        const SpriteInfo* icon = nullptr;
    };

    static void CollectGroup(const Object& object, std::vector<Toggle*>& group);

    void Tapped() override;
    // The toggles that changed, this one last.
    std::vector<Handle<Toggle>> Change(bool checked);
    void Apply(bool checked);

    bool exclusive_;
    bool checked_ = false;
    Look off_;
    Look on_;
    Handle<Object> page_;
};

// The group of the tabs or radio buttons inside it, which it knows by their order. The first starts checked.
class Tabs : public Widget {
public:
    using Widget::Widget;

    void Configure(const Element& element) override;
    void Link(const Element& element, const FindById& find) override;

    // A change calls the handlers, as a tap does.
    void Select(int index);
    void SelectQuietly(int index);
    // -1 for none.
    int selected() const;

    std::function<void(int)> on_change;

private:
    std::vector<Toggle*> Group() const;
    Toggle* At(int index) const;
};

}  // namespace ostrevan
