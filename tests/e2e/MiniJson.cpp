/*
 * Parses a JSON text into a tree of Json values by recursive descent. One Reader holds the text, a
 * cursor and a success flag, and its methods all move that cursor: value() picks a branch by the
 * next character and calls itself for nested members. A syntax error clears the flag instead of
 * throwing, and ParseJson turns a cleared flag or leftover text into an empty result. Lookups on
 * the finished tree fall back to one shared null value.
 */
#include "MiniJson.h"

#include <cstdlib>

namespace {

// Lookups return a reference to this for an absent key or index, so chained ones such as
// state["play"]["stars"] stay valid and read as 0.
const Json kNull;

struct Reader {
    std::string_view s;
    std::size_t at = 0;
    bool ok = true;

    void space() {
        while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\r' || s[at] == '\t')) ++at;
    }
    // Skips white space first; on a mismatch the character stays for the next attempt.
    bool eat(char c) {
        space();
        if (at < s.size() && s[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    // Moves the cursor only on a full match, so value() can try the literals in turn.
    bool word(std::string_view w) {
        if (s.substr(at, w.size()) == w) {
            at += w.size();
            return true;
        }
        return false;
    }
    std::string string() {
        std::string out;
        if (!eat('"')) {
            ok = false;
            return out;
        }
        while (at < s.size() && s[at] != '"') {
            char c = s[at++];
            if (c == '\\' && at < s.size()) {
                char e = s[at++];
                switch (e) {
                    case 'n': out += '\n'; break;
                    case 't': out += '\t'; break;
                    case 'r': out += '\r'; break;
                    case 'u':
                        out += char(std::strtol(std::string(s.substr(at, 4)).c_str(), nullptr, 16));
                        at += 4;
                        break;
                    // Covers the escapes that stand for themselves: quote, backslash and slash.
                    default: out += e;
                }
            } else {
                out += c;
            }
        }
        if (at >= s.size()) ok = false;
        ++at;
        return out;
    }
    Json value() {
        Json v;
        space();
        if (at >= s.size()) {
            ok = false;
            return v;
        }
        char c = s[at];
        if (c == '{') {
            ++at;
            v.kind = Json::Kind::Object;
            // The loop below needs at least one member, so an empty object must leave here.
            if (eat('}')) return v;
            do {
                std::string key = string();
                if (!eat(':')) ok = false;
                v.fields[key] = value();
            } while (ok && eat(','));
            if (!eat('}')) ok = false;
        } else if (c == '[') {
            ++at;
            v.kind = Json::Kind::Array;
            if (eat(']')) return v;
            // In "[1,]" the comma calls value() again, strtod finds no number at the bracket, and
            // the parse fails.
            do v.items.push_back(value());
            while (ok && eat(','));
            if (!eat(']')) ok = false;
        } else if (c == '"') {
            v.kind = Json::Kind::String;
            v.text = string();
        } else if (word("true")) {
            v.kind = Json::Kind::Bool;
            v.flag = true;
        } else if (word("false")) {
            v.kind = Json::Kind::Bool;
        } else if (word("null")) {
        } else {
            char* end = nullptr;
            // strtod needs a terminated string, which a view is not, hence the copy. For "12,3" it
            // stops at the comma and the cursor moves on by 2.
            std::string rest(s.substr(at, 40));
            v.kind = Json::Kind::Number;
            v.number = std::strtod(rest.c_str(), &end);
            if (end == rest.c_str()) ok = false;
            at += end - rest.c_str();
        }
        return v;
    }
};

}  // namespace

const Json& Json::operator[](const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? kNull : it->second;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items.size() ? items[index] : kNull;
}

std::optional<Json> ParseJson(std::string_view text) {
    Reader reader{text};
    Json v = reader.value();
    reader.space();
    // "1 2" parses its first number but leaves the cursor at 2 of 3, so it is rejected.
    if (!reader.ok || reader.at != text.size()) return std::nullopt;
    return v;
}
