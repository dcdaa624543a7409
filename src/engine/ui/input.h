#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_editor.h"
#include "engine/ui/text_look.h"
#include "engine/ui/widget.h"

namespace ostrevan {

// A field that the player types in.
class Input : public Widget {
public:
    void Configure(const Element& element) override;

    // Calls no handler.
    void SetText(std::string_view text);
    const std::string& text() const { return editor_.text(); }
    void TakeFocus();
    bool focused() const;
    bool Responds() const override { return true; }

    std::function<void(const std::string&)> on_change;  // each edit by the player
    std::function<void(const std::string&)> on_submit;  // Enter
    std::function<void(const std::string&)> on_leave;   // the focus went elsewhere

private:
    Extent ContentHeight(float) override;
    void ArrangeContent(const Rect& area) override;
    void PaintBackground(Painter& painter) override;
    void Paint(Painter& painter) override;

    void OnTap(const Touch& touch) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;
    bool OnWheel(Vec2, float notches) override;

    template <class Change>
    void Edit(Change change);
    // The caret is lit, and blinks on from now.
    void Touched();
    Routine Blinking();
    void FocusNext();
    void Refresh();
    float LineHeight() const { return look_.size * kLineHeight; }
    // Where the caret may stand on a line, from left to right: after a letter, or before the letter at a run's
    // written start. Offsets are in the shown text.
    struct CaretStop {
        size_t offset = 0;
        bool before_next = false;
        float x = 0;
        bool letter_on_the_left = false;  // whether the letter it stands by is on its left, where two runs meet
    };
    bool ReadsRightToLeft(size_t line) const;
    float LineOffset(size_t line) const;
    std::vector<CaretStop> Stops(size_t line) const;
    size_t CaretLine() const;
    size_t CaretStopOn(const std::vector<CaretStop>& stops) const;
    void StandAt(const CaretStop& stop);
    // Left or right as the player sees it, past one letter.
    void StepCaret(bool rightwards);
    // Places are measured from the top left of the whole text, y down.
    Vec2 CaretPlace() const;
    Vec2 ToLocal(Vec2 place) const;
    void MoveCaretTo(Vec2 place);

    TextEditor editor_;
    TextLook look_;
    std::string placeholder_;
    bool password_ = false;
    float rows_ = 1;
    const SpriteInfo* focus_background_ = nullptr;

    std::string shown_;  // the text, or its bullets
    std::vector<TextRange> lines_{{}};
    Vec2 scrolled_;
    double last_touched_ = 0;         // the caret stays lit while it moves
    bool caret_before_next_ = false;  // where a run of the other direction starts, the caret stands by its letter
    // Where a line is broken with no space, its end and the next line's start are one offset: put there by a tap or
    // an arrow up or down at the end of a line, the caret stays at that end.
    bool caret_at_line_end_ = false;
};

// Told when the player typed or pasted more than a field holds, and the rest was left out.
Signal<Input&>& TextCutShort();

}  // namespace ostrevan
