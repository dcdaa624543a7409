#pragma once

#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// A question that outlives scene changes. A later question takes its place, and it closes unanswered with the window
// that asked it. Features ask through Confirm().
class PopConfirmWin : public Window<PopConfirmWin> {
public:
    static constexpr auto kPath = PrefabName::PopConfirmWin;
    static PopConfirmWin* instance() { return FindOrLoad(); }

    // `asker`, where given, is the window that the question comes from.
    void ShowPopWin(const std::string& text, std::function<void()> on, Component* asker = nullptr);
    // Without the button that declines.
    void ShowConfirmWin(const std::string& text, std::function<void()> on);
    void Dismiss() { DismissPanel(); }
    bool AsksFor(const Component* asker) const { return asker_.Is(asker); }

private:
    OPERATIONS(Agree, Dismiss);
    WIDGET(Label, Text1);
    WIDGET(Button, Button2);

    void OnCreated() override;
    void Agree();
    // Whether `closed` is the window of the asker or holds it.
    bool AskedFrom(const Object& closed) const;

    std::function<void()> on_agreed_;
    Handle<Component> asker_;
};

}  // namespace ostrevan
