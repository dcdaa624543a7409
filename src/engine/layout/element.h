#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace ostrevan {

struct SourceLine {
    std::string file;
    int line = 0;

    // Logs an error that names this place.
    void Complain(std::string_view problem) const;
};

std::vector<std::string_view> SplitWords(std::string_view text);

// One tag of a layout file or of the theme. A reader given a bad value complains and answers with the fallback.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
        SourceLine where;
        mutable bool read = false;  // one that nobody reads is a slip of the pen
    };

    static std::optional<Element> Parse(std::string_view xml, const std::string& file);

    const Attribute* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string_view Text(std::string_view name, std::string_view fallback = {}) const;
    float Number(std::string_view name, float fallback = 0) const;
    std::vector<float> Numbers(std::string_view name) const;
    // "x y", or one number for both.
    Vec2 Pair(std::string_view name, Vec2 fallback = {}) const;
    bool Flag(std::string_view name, bool fallback = false) const { return Choice(name, {"false", "true"}, fallback); }
    // `words` name the members of the enumeration, in order.
    template <class Enum>
    Enum Choice(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) const {
        const std::optional<int> index = IndexOf(name, words);
        return index ? static_cast<Enum>(*index) : fallback;
    }

    void Set(const Attribute& attribute);
    void Complain(std::string_view name, std::string_view problem) const;
    void ComplainOfUnread() const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    SourceLine where;

private:
    std::optional<int> IndexOf(std::string_view name, std::initializer_list<std::string_view> words) const;
};

}  // namespace ostrevan
