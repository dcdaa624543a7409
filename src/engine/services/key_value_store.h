#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ostrevan {

class Files;

// Small values that outlive the process. Every change is on disk when its call returns. A damaged file is set aside
// and the store starts empty.
class KeyValueStore {
public:
    KeyValueStore(Files& files, std::string file_name);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

private:
    bool Parse(std::string_view text);
    void Save();

    Files& files_;
    std::string file_name_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace ostrevan
