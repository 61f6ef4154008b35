#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A small JSON reader for the state dumps the scripted runs write.
struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    // The field, or a null value when it is absent.
    const Json& operator[](const std::string& key) const;
    const Json& operator[](std::size_t index) const;
    bool has(const std::string& key) const { return fields.count(key) != 0; }
    int asInt() const { return static_cast<int>(number); }
};

// Null on malformed input.
std::optional<Json> ParseJson(std::string_view text);
