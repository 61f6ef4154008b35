/*
 * Builds indented JSON text in one string as the calls come in. Every key, value and opening
 * bracket passes through one routine that places the comma, line break and indent, guided by a
 * stack with one flag per open container. The caller must close containers in the reverse order of
 * opening and with the matching call, since the stack does not record whether an object or an
 * array is open.
 */
#include "app/host/JsonWriter.h"

#include <cmath>
#include <cstdio>

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    // Unsigned, so that bytes of 0x80 and above, as in UTF-8 text, are copied unchanged; as
    // negative chars they would pass the control character test below.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

// With two containers open, a second entry gets a comma, a line break and four spaces. At the top
// level nothing is added, and an empty key writes no key, as array elements need.
void JsonWriter::prefix(std::string_view key) {
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
        out_ += "\n" + std::string(first_.size() * 2, ' ');
    }
    if (!key.empty()) out_ += JsonQuote(key) + ": ";
}

JsonWriter& JsonWriter::beginObject(std::string_view key) {
    prefix(key);
    out_ += '{';
    // Pushed after prefix(), which must mark the entry in the parent, not in the new container.
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    // Popped first, so the bracket lines up with the line that opened it.
    first_.pop_back();
    out_ += "\n" + std::string(first_.size() * 2, ' ') + "}";
    return *this;
}

JsonWriter& JsonWriter::beginArray(std::string_view key) {
    prefix(key);
    out_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    first_.pop_back();
    out_ += "\n" + std::string(first_.size() * 2, ' ') + "]";
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view key, long long number) {
    prefix(key);
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view key, double number) {
    prefix(key);
    if (!std::isfinite(number)) {
        out_ += "null";  // JSON has no infinities
        return *this;
    }
    char text[32];
    // Six significant digits: 1234567.0 becomes 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", number);
    out_ += text;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view key, bool flag) {
    prefix(key);
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view key, std::string_view text) {
    prefix(key);
    out_ += JsonQuote(text);
    return *this;
}

JsonWriter& JsonWriter::null(std::string_view key) {
    prefix(key);
    out_ += "null";
    return *this;
}
