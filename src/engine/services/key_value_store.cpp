/*
 * Holds the values as strings in a map that mirrors one file. The constructor fills the map
 * through Parse, the getters read only the map, and a setter or DeleteKey that changes something
 * has Save rewrite the whole file. Numbers are kept as text, so GetInt and GetFloat convert what
 * GetString finds.
 */
#include "engine/services/key_value_store.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/log.h"
#include "engine/services/files.h"

namespace ostrevan {
namespace {

template <typename Number>
Number ParseOr(std::string_view text, Number fallback) {
    // The whole text must be one number in range: as an int32_t, "12" gives 12, while "12x",
    // "3000000000" and the empty text of a missing key give the fallback.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

}  // namespace

KeyValueStore::KeyValueStore(Files& files, std::string file_name) : files_(files), file_name_(std::move(file_name)) {
    const auto text = files_.Read(file_name_);
    if (!text || Parse(*text)) return;
    // Parse may have stored entries before it met the damage.
    values_.clear();
    files_.Rename(file_name_, file_name_ + ".damaged");
    Log("{} is damaged and was set aside", file_name_);
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
    return ParseOr(GetString(key), fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const { return ParseOr(GetString(key), fallback); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) { SetString(key, fmt::to_string(value)); }

void KeyValueStore::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // An unchanged value costs no write, but a new key is saved even when its value is empty.
    if (!added && entry->second == value) return;
    entry->second = value;
    Save();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) Save();
}

// The file is a quoted key and a quoted value to a line.
bool KeyValueStore::Parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    while (in.peek() != std::char_traits<char>::eof()) {
        std::string key;
        std::string value;
        // Without the peek, std::quoted would accept a bare word as the key. The newline exposes a
        // last line that was cut short.
        const bool whole = in.peek() == '"' && in >> std::quoted(key) >> std::quoted(value) && in.get() == '\n';
        if (!whole) return false;
        values_[key] = value;
    }
    return true;
}

void KeyValueStore::Save() {
    std::ostringstream out;
    for (const auto& [key, value] : values_) out << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    // After a failed write the change stays in memory, and the next save includes it.
    if (!files_.Write(file_name_, out.str())) LogError("cannot write {}{}", files_.Directory(), file_name_);
}

}  // namespace ostrevan
