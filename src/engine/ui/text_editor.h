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
    void Type(std::string_view text);
    void Press(Key key);
    void MoveCaret(size_t offset) { caret_ = std::min(offset, text_.size()); }

    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }

    Rules rules;

private:
    std::string Printable(std::string_view text) const;

    std::string text_;
    size_t caret_ = 0;
};

}  // namespace ostrevan
