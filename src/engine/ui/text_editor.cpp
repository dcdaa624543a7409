#include "engine/ui/text_editor.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/line_breaks.h"
#include "engine/utf8.h"

namespace ostrevan {

void TextEditor::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = Printable(text);
    caret_ = text_.size();
    all_selected_ = false;
}

bool TextEditor::ClearSelected() {
    if (!std::exchange(all_selected_, false)) return false;
    text_.clear();
    caret_ = 0;
    return true;
}

bool TextEditor::Type(std::string_view text) {
    std::string typed = Printable(text);
    if (rules.digits_only) std::erase_if(typed, [](unsigned char byte) { return !std::isdigit(byte); });
    // What could not be typed leaves the selection as it was.
    if (typed.empty()) return true;
    ClearSelected();
    // A lone 0 in a field of figures is where it starts or rests, not a figure of the player's: what he types
    // replaces it, on whichever side of it the caret stands.
    if (rules.digits_only && text_ == "0") {
        text_.clear();
        caret_ = 0;
    }
    size_t kept = typed.size();
    if (rules.limit > 0) kept = utf8::Prefix(typed, rules.limit - std::min(rules.limit, utf8::Length(text_))).size();
    if (rules.byte_limit > 0) kept = std::min(kept, rules.byte_limit - std::min(rules.byte_limit, text_.size()));
    const bool whole = kept == typed.size();
    // A cut falls between letters as they are seen: never between a letter and its marks, inside a conjunct or
    // after a vowel written before its consonant.
    size_t cut = 0;
    while (cut < kept && utf8::Next(typed, cut) <= kept) cut = utf8::Next(typed, cut);
    while (cut > 0 && !MayBreakBefore(typed, cut)) cut = utf8::Previous(typed, cut);
    // Typed at the end of the text, a letter that the rules leave out takes with it the virama, the joiner or the
    // vowel written before its consonant that waited for it there, rather than leave half a sign.
    if (!whole && cut == 0 && caret_ == text_.size()) {
        caret_ = WholeSignsEnd(text_, caret_, typed);
        text_.resize(caret_);
    }
    typed.resize(cut);
    text_.insert(caret_, typed);
    caret_ += typed.size();
    return whole;
}

void TextEditor::Press(Key key) {
    if (all_selected_) {
        switch (key) {
            case Key::kBackspace:
            case Key::kDelete: ClearSelected(); return;
            case Key::kLeft: return MoveCaret(0);
            case Key::kRight: return MoveCaret(text_.size());
            default: all_selected_ = false;
        }
    }
    // The caret steps over whole signs, and Delete takes the whole sign after it.
    const size_t before = caret_ > 0 ? SignStartBefore(text_, caret_) : 0;
    const size_t after = caret_ < text_.size() ? SignEndAfter(text_, caret_) : caret_;
    switch (key) {
        case Key::kBackspace: {
            const size_t typed = caret_ > 0 ? LastTypedBefore(text_, caret_) : 0;
            text_.erase(typed, caret_ - typed);
            caret_ = typed;
            break;
        }
        case Key::kDelete: text_.erase(caret_, after - caret_); break;
        case Key::kLeft: caret_ = before; break;
        case Key::kRight: caret_ = after; break;
        case Key::kHome:
            while (caret_ > 0 && text_[caret_ - 1] != '\n') --caret_;
            break;
        case Key::kEnd: MoveCaret(text_.find('\n', caret_)); break;
        default: break;
    }
}

std::string TextEditor::Printable(std::string_view text) const {
    std::string printable = utf8::Repair(text);
    std::ranges::replace(printable, '\t', ' ');
    if (!rules.multiline) std::ranges::replace(printable, '\n', ' ');
    std::erase_if(printable, [](unsigned char byte) { return (byte < ' ' && byte != '\n') || byte == 0x7F; });
    return printable;
}

}  // namespace ostrevan
