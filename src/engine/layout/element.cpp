/*
 * Reads XML into a tree of elements that remember their file and line, and gives typed access to
 * their attributes. The typed readers go through Find, which marks an attribute as read, and
 * ComplainOfUnread later reports those that nobody asked for. A malformed value is logged with its
 * place, and most readers then return the caller's fallback.
 */
#include "engine/layout/element.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/log.h"

namespace ostrevan {
namespace {

// Turns offsets, asked for in rising order, into lines.
class LineCounter {
public:
    LineCounter(std::string_view text, const std::string& file) : text_(text), place_{file, 1} {}

    SourceLine At(ptrdiff_t offset) {
        // The offset is signed and may be negative when it is unknown. cmp_less then counts
        // nothing, where a plain comparison would turn it into a huge number.
        for (; std::cmp_less(counted_, offset) && counted_ < text_.size(); ++counted_) {
            if (text_[counted_] == '\n') ++place_.line;
        }
        return place_;
    }

private:
    std::string_view text_;
    SourceLine place_;
    size_t counted_ = 0;
};

// Takes the tag before its children, in document order, which gives LineCounter the rising offsets
// it needs. Attributes get the line of their tag, even when they are written on a later one.
Element Convert(pugi::xml_node node, LineCounter& lines) {
    Element element;
    element.tag = node.name();
    element.where = lines.At(node.offset_debug());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value(), element.where});
    }
    for (const pugi::xml_node child : node.children()) {
        // pugixml drops comments and blank text by default, so neither is reported as stray.
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, lines));
        } else {
            element.where.Complain("stray text: write it as text=\"...\"");
        }
    }
    return element;
}

}  // namespace

void SourceLine::Complain(std::string_view problem) const { LogError("{}:{}: {}", file, line, problem); }

// The words are views into the given text and last no longer than it does. In "a  bc" the first
// word ends at 1 and the next begins at 3. No space follows "bc", so the length is oversized and
// substr cuts it at the end.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t begin = text.find_first_not_of(' '); begin != std::string_view::npos;) {
        words.push_back(text.substr(begin, text.find(' ', begin) - begin));
        begin = text.find_first_not_of(' ', begin + words.back().size());
    }
    return words;
}

std::optional<Element> Element::Parse(std::string_view xml, const std::string& file) {
    LineCounter lines(xml, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (result) return Convert(document.document_element(), lines);
    // Nothing has been counted yet on this path, so the counter can start from the beginning of
    // the text.
    lines.At(result.offset).Complain(result.description());
    return std::nullopt;
}

const Element::Attribute* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name != name) continue;
        // The mark is set even though the element is const, so a mere lookup is enough to count as
        // reading.
        attribute.read = true;
        return &attribute;
    }
    return nullptr;
}

std::string_view Element::Text(std::string_view name, std::string_view fallback) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : fallback;
}

// With "3 4" the complaint is logged and 3 is used.
float Element::Number(std::string_view name, float fallback) const {
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() > 1) Complain(name, "takes one number");
    return numbers.empty() ? fallback : numbers.front();
}

std::vector<float> Element::Numbers(std::string_view name) const {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(Text(name))) {
        const char* end = word.data() + word.size();
        // The new entry starts at 0 and is filled in place. Stopping before the end of the word
        // means that something other than a number follows, as in "2x".
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) {
            Complain(name, "is not a number");
            // One bad word discards the whole list, so Number and Pair use their fallback and not
            // half a value.
            return {};
        }
    }
    return numbers;
}

Vec2 Element::Pair(std::string_view name, Vec2 fallback) const {
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() > 2) Complain(name, "takes one number or two");
    // With one number, front and back are the same entry, so "5" gives (5, 5).
    return numbers.empty() ? fallback : Vec2{numbers.front(), numbers.back()};
}

// For the words "left" and "right", the value "right" gives 1. A missing attribute and an unknown
// word both give nullopt, but only the unknown word is reported.
std::optional<int> Element::IndexOf(std::string_view name, std::initializer_list<std::string_view> words) const {
    const Attribute* attribute = Find(name);
    if (!attribute) return std::nullopt;
    const auto* found = std::ranges::find(words, attribute->value);
    if (found != words.end()) return static_cast<int>(found - words.begin());
    Complain(name, fmt::format("must be one of: {}", fmt::join(words, ", ")));
    return std::nullopt;
}

void Element::Set(const Attribute& attribute) {
    // Removing the old entry first keeps the new one from being hidden, as Find stops at the first
    // match.
    std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
    attributes.push_back(attribute);
}

void Element::Complain(std::string_view name, std::string_view problem) const {
    // When the attribute is absent, the complaint points at the tag's own line and shows an empty
    // value.
    const Attribute* attribute = Find(name);
    (attribute ? attribute->where : where).Complain(fmt::format("<{} {}=\"{}\"> {}", tag, name, Text(name), problem));
}

void Element::ComplainOfUnread() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.read) Complain(attribute.name, "is not an attribute of this tag");
    }
}

}  // namespace ostrevan
