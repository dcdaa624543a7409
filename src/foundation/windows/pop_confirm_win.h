#pragma once

#include <functional>
#include <string>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// A question that outlives scene changes. A later question takes its place. Asked from a control, it closes unanswered
// as soon as that control has gone, whether its window closed or not; asked about a subject, it closes unanswered as
// soon as that no longer stands; asked from nothing, or from what stays for the whole game, it waits for the answer.
// Features ask through Confirm().
class PopConfirmWin : public Window<PopConfirmWin> {
public:
    static constexpr auto kPath = PrefabName::PopConfirmWin;
    static PopConfirmWin* instance() { return FindOrLoad(); }

    // `asker`, where given, is the window or control that the question comes from; `stands`, where given, tells whether
    // what the question is about is still there.
    void ShowPopWin(const std::string& text, std::function<void()> on, Component* asker = nullptr,
                    std::function<bool()> stands = {});
    // Without the button that declines.
    void ShowConfirmWin(const std::string& text, std::function<void()> on);
    void Dismiss() {
        stands_ = nullptr;
        DismissPanel();
    }
    bool AsksFor(const Component* asker) const { return asker_.Is(asker); }

private:
    OPERATIONS(Agree, Dismiss);
    WIDGET(Label, Text1);
    WIDGET(Button, Button2);

    void OnCreated() override;
    void OnFrame() override;
    void Agree();
    // True when it closed.
    bool CloseIfMoot();

    std::function<void()> on_agreed_;
    Handle<Component> asker_;
    // A handle reads the same whether it was never given a target or its target has gone.
    bool has_asker_ = false;
    std::function<bool()> stands_;
};

}  // namespace ostrevan
