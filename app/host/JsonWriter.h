#pragma once

#include <string>
#include <string_view>
#include <vector>

// Just enough JSON for the state dump: objects, arrays, numbers, booleans, strings.
// Commas are placed by the writer; keys and values are written in call order.
class JsonWriter {
public:
    JsonWriter& beginObject(std::string_view key = {});
    JsonWriter& endObject();
    JsonWriter& beginArray(std::string_view key = {});
    JsonWriter& endArray();

    JsonWriter& value(std::string_view key, long long number);
    JsonWriter& value(std::string_view key, int number) { return value(key, (long long)number); }
    JsonWriter& value(std::string_view key, unsigned number) { return value(key, (long long)number); }
    JsonWriter& value(std::string_view key, std::size_t n) { return value(key, (long long)n); }
    JsonWriter& value(std::string_view key, double number);
    JsonWriter& value(std::string_view key, bool flag);
    JsonWriter& value(std::string_view key, std::string_view text);
    JsonWriter& value(std::string_view key, const char* text) { return value(key, std::string_view(text)); }
    JsonWriter& null(std::string_view key);

    // Array elements (no key).
    JsonWriter& element(long long number) { return value({}, number); }
    JsonWriter& element(std::string_view text) { return value({}, text); }

    const std::string& text() const { return out_; }

private:
    void prefix(std::string_view key);
    std::vector<bool> first_;  // per open container: nothing written into it yet
    std::string out_;
};

// The text as a JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);
