#pragma once

#include <string>
#include <string_view>

#include "engine/services/screen.h"

namespace ostrevan {

// The text and the caret of an input field. The text is always well-formed UTF-8 without control characters.
class TextEditor {
public:
    struct Rules {
        size_t limit = 0;       // in characters; 0 for none
        size_t byte_limit = 0;  // in bytes of UTF-8, for what the wire keeps in a fixed width; 0 for none
        bool multiline = false;
        bool digits_only = false;
    };

    // The rules bind the player; the game may show any text, such as "1,200" in a field for digits.
    void SetText(std::string_view text);
    // Typing or pasting takes the place of a text that is selected, and Backspace or Delete clears it; a move of the
    // caret lets it go, Left to its start and Right to its end. In a field of figures, a lone 0 gives way to the
    // figures typed. False when the rules left part of it out.
    bool Type(std::string_view text);
    void Press(Key key);
    void MoveCaret(size_t offset) {
        caret_ = std::min(offset, text_.size());
        all_selected_ = false;
    }
    void SelectAll() { all_selected_ = !text_.empty(); }

    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }
    bool all_selected() const { return all_selected_; }

    Rules rules;

private:
    std::string Printable(std::string_view text) const;

    // Takes the selected text away. True when there was one.
    bool ClearSelected();

    std::string text_;
    size_t caret_ = 0;
    bool all_selected_ = false;
};

}  // namespace ostrevan
