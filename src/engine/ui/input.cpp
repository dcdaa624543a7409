/*
 * Edits text in a field and draws it with its caret, selection and scrolling, also where writing
 * directions mix. Typing and most keys go through Edit, which changes editor_, calls Refresh to
 * rebuild shown_, lines_ and scrolled_, and reports a changed text. The caret is kept as an offset
 * in the real text, while lines and caret stops use offsets in shown_, so CaretLine, CaretStopOn
 * and StandAt convert by counting letters. Places run down from the top left of the text, and
 * ToLocal turns them into the widget's upward coordinates.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/line_breaks.h"
#include "engine/painter.h"
#include "engine/services/services.h"
#include "engine/text_direction.h"
#include "engine/ui/theme.h"
#include "engine/utf8.h"

namespace ostrevan {
namespace {

constexpr std::string_view kBullet = "•";
// A zero-width joiner after a cut-off piece makes its last letter take the joined form, so it is
// measured as it is drawn.
constexpr std::string_view kJoiner = "\u200D";
constexpr float kCaretWidth = 0.8f;
constexpr double kBlinkSeconds = 1;
// Caret stops closer than this stand in one place.
constexpr float kApart = 0.01f;

void CollectInputs(const Object& object, std::vector<Input*>& inputs) {
    // An inactive object hides its whole branch, while a disabled input is passed over and its
    // children are still visited. Parents come before children, which sets the order of the Tab
    // key.
    if (!object.active()) return;
    if (Input* input = object.Get<Input>(); input && input->enabled()) inputs.push_back(input);
    for (const Object* child : object.children()) CollectInputs(*child, inputs);
}

}  // namespace

Signal<Input&>& TextCutShort() {
    static Signal<Input&> signal;
    return signal;
}

void Input::Configure(const Element& element) {
    // Anything above one line makes the field multiline further down.
    rows_ = std::max(element.Number("lines", 1), 1.f);
    Widget::Configure(element);
    look_.Read(element);
    focus_background_ = ReadSprite(element, "focus-bg");
    // Negative numbers become 0 first, since converting them to an unsigned type is undefined.
    const auto count = [&](std::string_view name) { return static_cast<size_t>(std::max(element.Number(name), 0.f)); };
    editor_.rules = {count("limit"), count("byte-limit"), rows_ > 1, element.Flag("digits")};
    password_ = element.Flag("password");
    placeholder_ = element.Text("placeholder");
    on_change = ReadHandler(element, "on-change", object());
    on_submit = ReadHandler(element, "on-submit", object());
    on_leave = ReadHandler(element, "on-leave", object());
    // Comes last, as Refresh needs the look, the password flag and the rules.
    SetText(element.Text("text"));
}

void Input::SetText(std::string_view text) {
    editor_.SetText(text);
    // Both flags describe a spot in the former text.
    caret_before_next_ = false;
    caret_at_line_end_ = false;
    Refresh();
}

void Input::TakeFocus() {
    // The focus has to be set before this: Blinking ends once focused() is false, and Refresh
    // follows the caret of a focused field only.
    SetFocus(this);
    Touched();
    Refresh();
}

bool Input::focused() const { return Focus() == this; }

// The field can shrink to one line and scroll the rest.
Extent Input::ContentHeight(float) { return {LineHeight(), rows_ * LineHeight()}; }

void Input::ArrangeContent(const Rect& area) {
    // The lines depend on the width of the area, so they are broken anew for each arrangement.
    Refresh();
    Widget::ArrangeContent(area);
}

// Breaks the text into lines again and scrolls the caret into view.
void Input::Refresh() {
    shown_ = password_ ? "" : text();
    // One bullet for each letter. A bullet takes three bytes, so offsets in shown_ and in the text
    // differ.
    for (size_t i = password_ ? utf8::Length(text()) : 0; i > 0; --i) shown_ += kBullet;
    const Vec2 room = ContentArea().size();
    const bool multiline = editor_.rules.multiline;
    // With no width yet, or in a single-line field, only the unbounded width is used.
    lines_ = BreakLines(shown_, multiline && room.x > 0 ? room.x : kUnbounded, look_.size, look_.Measure());

    // Without the focus the start of the text is wanted, so a long single line scrolls back to it.
    const Vec2 caret = focused() ? CaretPlace() : Vec2{};
    const auto follow = [](float scrolled, float wanted, float whole, float view) {
        // Moves no further than needed to show the wanted place, and never past the end or before
        // the start: at 0, with 40 wanted, 40 in whole and a view of 20, it gives 20.
        return std::max(std::min({std::max(scrolled, wanted - view), wanted, whole - view}), 0.f);
    };
    if (multiline) {
        // Tops of lines are compared, so one line height is taken off both the whole and the view,
        // and the caret's line shows in full.
        const float last_line = static_cast<float>(lines_.size() - 1) * LineHeight();
        scrolled_ = {0, follow(scrolled_.y, caret.y, last_line, room.y - LineHeight())};
    } else {
        const float width = look_.Measure()(shown_, look_.size);
        const float aligned = -AlignedOffset(box_.align, room.x - width, ReadsRightToLeft(0));
        // A text that fits is aligned by a negative scroll: 40 wide and centred in 100, it scrolls
        // to -30 and so starts 30 to the right. The line is centred vertically in the same way.
        scrolled_ = {width < room.x ? aligned : follow(scrolled_.x, caret.x, width, room.x),
                     (LineHeight() - room.y) / 2};
    }
}

bool Input::ReadsRightToLeft(size_t line) const {
    // The whole paragraph decides, so a wrapped line keeps its side even when it begins with a
    // word of the other direction.
    return ostrevan::ReadsRightToLeft(ParagraphAround(shown_, lines_[line].begin));
}

// A line of a paragraph that reads from the right stands at the right of a field of several lines.
float Input::LineOffset(size_t line) const {
    // A single line is already aligned by scrolled_, and an offset here would shift it twice.
    if (!editor_.rules.multiline) return 0;
    const float width = look_.Measure()(lines_[line].In(shown_), look_.size);
    return AlignedOffset(Box::Align::kStart, ContentArea().size().x - width, ReadsRightToLeft(line));
}

std::vector<Input::CaretStop> Input::Stops(size_t line) const {
    const TextMeasure measure = look_.Measure();
    const std::string_view text = lines_[line].In(shown_);
    std::vector<CaretStop> stops;
    float left = LineOffset(line);
    // Runs come in the order they are seen, and left adds up their widths.
    for (const DirectedSpan& span : VisualSpans(text, ReadsRightToLeft(line))) {
        const std::string_view run = text.substr(span.begin, span.end - span.begin);
        const float width = measure(run, look_.size);
        // Between whole signs only, each letter of a joined word measured in the form it takes there.
        std::vector<size_t> offsets{0};
        while (offsets.back() < run.size()) offsets.push_back(SignEndAfter(run, offsets.back()));
        // In a run from the right, later offsets lie further left, so reversing them keeps the
        // stops ordered from left to right.
        if (span.right_to_left) std::ranges::reverse(offsets);
        for (const size_t offset : offsets) {
            const std::string start =
                std::string(run.substr(0, offset)) + std::string(InsideAJoinedWord(run, offset) ? kJoiner : "");
            // A piece may measure wider than the whole run, and the stop must not leave the run.
            const float inside = std::min(measure(start, look_.size), width);
            const bool before_next = offset == 0;
            // In a run from the right that is 30 wide, offset 0 stands at its right edge, 30, with
            // its letter on the left. In a run from the left, offset 0 stands at 0 with its letter
            // on the right.
            stops.push_back({lines_[line].begin + span.begin + offset, before_next,
                             left + (span.right_to_left ? width - inside : inside), span.right_to_left == before_next});
        }
        left += width;
    }
    // An empty line still needs one stop, as callers index into the result.
    if (stops.empty()) stops.push_back({lines_[line].begin, false, left});
    return stops;
}

size_t Input::CaretLine() const {
    // Letters before the caret are counted in the text, and as many are taken from shown_: after a
    // two-byte letter of a password the offset here is 3, one bullet.
    const size_t caret = utf8::Prefix(shown_, utf8::Length(text().substr(0, editor_.caret()))).size();
    size_t line = lines_.size() - 1;
    while (line > 0 && lines_[line].begin > caret) --line;
    // At a break without a space, the search above finds the next line, and the flag puts the
    // caret back on the line before.
    if (caret_at_line_end_ && line > 0 && lines_[line].begin == caret && lines_[line - 1].end == caret) --line;
    return line;
}

// The stop of the caret: the one that it leans on, else any at its offset, else the nearest.
size_t Input::CaretStopOn(const std::vector<CaretStop>& stops) const {
    const size_t caret = utf8::Prefix(shown_, utf8::Length(text().substr(0, editor_.caret()))).size();
    const auto distance = [caret](const CaretStop& stop) {
        return stop.offset > caret ? stop.offset - caret : caret - stop.offset;
    };
    size_t best = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        const auto rank = [&](const CaretStop& stop) {
            // Pairs compare distance first, and the side the caret leans on settles ties. Among
            // equals the leftmost stop stays.
            return std::pair{distance(stop), stop.before_next != caret_before_next_};
        };
        if (rank(stops[i]) < rank(stops[best])) best = i;
    }
    return best;
}

void Input::StandAt(const CaretStop& stop) {
    editor_.MoveCaret(utf8::Prefix(text(), utf8::Length(shown_.substr(0, stop.offset))).size());
    caret_before_next_ = stop.before_next;
    // A caller that wants the caret at a line's end has to set this flag afterwards, as
    // MoveCaretTo does.
    caret_at_line_end_ = false;
}

void Input::StepCaret(bool rightwards) {
    const size_t line = CaretLine();
    const std::vector<CaretStop> stops = Stops(line);
    const size_t at = CaretStopOn(stops);
    if (rightwards) {
        for (size_t i = at + 1; i < stops.size(); ++i) {
            // Stops at the same place, as where two runs meet, are skipped, or the key would seem
            // to do nothing.
            if (stops[i].x > stops[at].x + kApart) return StandAt(stops[i]);
        }
    } else {
        for (size_t i = at; i-- > 0;) {
            if (stops[i].x < stops[at].x - kApart) return StandAt(stops[i]);
        }
    }
    // Past the end of the line, on to the next or back to the one before, as the paragraph reads.
    const bool onwards = rightwards != ReadsRightToLeft(line);
    if (!editor_.rules.multiline || (onwards ? line + 1 >= lines_.size() : line == 0)) return;
    StandAt({onwards ? lines_[line].end : lines_[line].begin});
    // Here the keys mean onwards and back in the written order, so the editor carries the caret
    // over the break from the line's written end or start.
    editor_.Press(onwards ? Key::kRight : Key::kLeft);
}

Vec2 Input::CaretPlace() const {
    const size_t line = CaretLine();
    const std::vector<CaretStop> stops = Stops(line);
    return {stops[CaretStopOn(stops)].x, static_cast<float>(line) * LineHeight()};
}

Vec2 Input::ToLocal(Vec2 place) const {
    const Rect area = ContentArea();
    return {area.min.x + place.x - scrolled_.x, area.max.y - place.y + scrolled_.y};
}

// The caret goes where the next letter typed would appear at the place touched. Past the end of the line it goes to
// the line's written end, as a run of the other direction may end inside the line; where two runs meet it goes to the
// one whose letter was touched.
void Input::MoveCaretTo(Vec2 place) {
    const float row = std::clamp(place.y / LineHeight(), 0.f, static_cast<float>(lines_.size() - 1));
    const auto line = static_cast<size_t>(row);
    const std::vector<CaretStop> stops = Stops(line);
    const auto [leftmost, rightmost] = std::ranges::minmax(stops, {}, &CaretStop::x);
    const bool past_the_end = ReadsRightToLeft(line) ? place.x < leftmost.x - kApart : place.x > rightmost.x + kApart;
    // Kept when the place is past the end of the line.
    CaretStop chosen{lines_[line].end};
    if (!past_the_end) {
        const auto distance = [&](const CaretStop& stop) { return std::abs(stop.x - place.x); };
        // Stops within kApart of the nearest count as equally near, and the letter under the place
        // then decides between them.
        const float nearest = distance(std::ranges::min(stops, {}, distance));
        const auto touched = [&](const CaretStop& stop) {
            const bool on_its_letter =
                place.x < stop.x ? stop.letter_on_the_left : place.x > stop.x && !stop.letter_on_the_left;
            return distance(stop) <= nearest + kApart && on_its_letter;
        };
        const auto found = std::ranges::find_if(stops, touched);
        chosen = found != stops.end() ? *found : std::ranges::min(stops, {}, distance);
    }
    StandAt(chosen);
    // Set after StandAt, which clears it. The last line has no following line to be confused with.
    caret_at_line_end_ = chosen.offset == lines_[line].end && line + 1 < lines_.size();
}

void Input::PaintBackground(Painter& painter) {
    if (!focused() || !focus_background_) return Widget::PaintBackground(painter);
    painter.Draw(*focus_background_, object().LocalRect());
}

void Input::Paint(Painter& painter) {
    PaintBackground(painter);
    const Rect area = ContentArea();
    TextStyle style = look_.On(tone());
    const auto write = [&](std::string_view text, Vec2 corner) {
        const Rect line{{corner.x, corner.y - LineHeight()}, {area.max.x, corner.y}};
        painter.Write(text, line, style, area);
    };
    const bool selected = focused() && editor_.all_selected();
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = lines_[i].In(shown_);
        if (selected) {
            constexpr float kSelectedOpacity = 0.35f;
            const Vec2 top = ToLocal({LineOffset(i), static_cast<float>(i) * LineHeight()});
            // Each line is lit over its own width, then cut to the area as scrolled text may reach
            // beyond it.
            const Rect lit{top - Vec2{0, LineHeight()}, top + Vec2{look_.Measure()(line, look_.size), 0}};
            painter.Fill(lit.Intersection(area), style.color.Faded(kSelectedOpacity));
        }
        const std::string_view mark = MarkToRead(line, ReadsRightToLeft(i));
        // The mark is added for drawing only, so offsets into shown_ stay as they are.
        write(mark.empty() ? line : std::string(mark) + std::string(line),
              ToLocal({LineOffset(i), static_cast<float>(i) * LineHeight()}));
    }
    // Lit for the first half of each second since the last touch: at 0.3 it shows, at 0.7 it does
    // not.
    if (focused() && std::fmod(Clock::FrameTime() - last_touched_, kBlinkSeconds) < kBlinkSeconds / 2) {
        const Vec2 top = ToLocal(CaretPlace());
        const Rect caret{top - Vec2{0, LineHeight()}, top + Vec2{kCaretWidth, 0}};
        // A caret scrolled out of the widget is left out.
        if (object().LocalRect().Contains(caret.centre())) painter.Fill(caret, style.color);
    }
    if (shown_.empty()) {
        // The shared style changes colour only here, after the selection and the caret have used
        // it.
        style.color = Theme::Get().ShadesOf(Ink::kMuted).On(tone());
        write(placeholder_, {area.min.x, ToLocal({}).y});
    }
}

template <class Change>
void Input::Edit(Change change) {
    if (!enabled()) return;
    // A copy, since text() refers to the editor's own string, which is about to change.
    const std::string former = text();
    change();
    Touched();
    Refresh();
    // Edits that only move the caret call no handler. The lines are already rebuilt when it runs.
    if (text() != former) Fire(on_change, std::string(text()));
}

void Input::OnTap(const Touch& touch) {
    if (!enabled()) return;
    // The tap that takes the focus puts the caret where it lands too: on the text as it was seen before it.
    MoveCaretTo((object().WorldTransform().ToLocal(touch.position) - ToLocal({})) * Vec2{1, -1});
    TakeFocus();
    Tapped();
}

void Input::OnText(std::string_view text) {
    // Stays true for a disabled field, where Edit returns without typing.
    bool whole = true;
    Edit([&] {
        caret_before_next_ = false;
        caret_at_line_end_ = false;
        whole = editor_.Type(text);
    });
    if (!whole) TextCutShort()(*this);
}

void Input::OnKey(Key key) {
    switch (key) {
        case Key::kEnter:
            // A new line goes the way of typed text, so the editor's rules apply to it too.
            if (editor_.rules.multiline) return OnText("\n");
            return Fire(on_submit, std::string(text()));
        case Key::kEscape: return SetFocus(nullptr);
        case Key::kTab: return FocusNext();
        case Key::kPaste: return OnText(Services().device.ClipboardText());
        case Key::kUp: return Edit([&] { MoveCaretTo(CaretPlace() - Vec2{0, LineHeight() / 2}); });
        case Key::kDown: return Edit([&] { MoveCaretTo(CaretPlace() + Vec2{0, LineHeight() * 1.5f}); });
        case Key::kSelectAll: return Edit([&] { editor_.SelectAll(); });
        case Key::kLeft:
        case Key::kRight:
            return Edit([&] {
                // A selection of everything is left to the editor; otherwise the caret steps as
                // seen on the screen.
                if (!editor_.all_selected()) return StepCaret(key == Key::kRight);
                caret_before_next_ = false;
                caret_at_line_end_ = false;
                editor_.Press(key);
            });
        default:
            return Edit([&] {
                caret_before_next_ = false;
                caret_at_line_end_ = false;
                editor_.Press(key);
            });
    }
}

void Input::Touched() {
    // Blinking counts its turns from this time, so it is set before the routine starts.
    last_touched_ = Clock::FrameTime();
    StartRoutine("Blink", Blinking());
}

// The caret blinks on the frame clock, so the picture changes at each turn even when nothing else does.
Routine Input::Blinking() {
    // Wakes at each half second: 0.7 after the touch, 0.2 of the turn has gone and it waits 0.3.
    constexpr double kTurn = kBlinkSeconds / 2;
    while (focused())
        co_await Seconds(static_cast<float>(kTurn - std::fmod(Clock::FrameTime() - last_touched_, kTurn)));
}

void Input::OnFocusLost() {
    Refresh();
    Fire(on_leave, std::string(text()));
}

bool Input::OnWheel(Vec2, float notches) {
    const float range = static_cast<float>(lines_.size()) * LineHeight() - ContentArea().size().y;
    if (!editor_.rules.multiline || range <= 0) return false;
    // Only the view moves: the next Refresh of a focused field brings the caret back into sight.
    scrolled_.y = std::clamp(scrolled_.y - notches * LineHeight(), 0.f, range);
    return true;
}

void Input::FocusNext() {
    const Object* root = &object();
    while (root->parent()) root = root->parent();
    std::vector<Input*> inputs;
    CollectInputs(*root, inputs);
    const auto own = std::ranges::find(inputs, this);
    // The last input goes on to the first. An input that is not in the list, being disabled or
    // inactive, passes the focus to none.
    if (own != inputs.end()) (own + 1 == inputs.end() ? inputs.front() : own[1])->TakeFocus();
}

}  // namespace ostrevan
