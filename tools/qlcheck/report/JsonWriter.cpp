/*
 * Appends JSON text to one string as the calls come in. Keys and values first pass through
 * BeforeValue, which places the commas from a stack with one flag per open object or array. The
 * caller keeps the order: inside an object a key before each value, and one End call for each
 * Begin.
 */
#include "tools/qlcheck/report/JsonWriter.h"

#include <cstdio>

#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

// In {"a":1,"b":2} the key a finds its object's flag set and clears it, 1 follows a key and gets
// no comma, and the key b finds the flag cleared and gets one.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (first_.empty()) return;
    if (!first_.back()) out_.push_back(',');
    first_.back() = false;
}

void JsonWriter::Open(char bracket) {
    // Runs before the push, so that the enclosing container's flag decides the comma and not the
    // new one's.
    BeforeValue();
    out_.push_back(bracket);
    first_.push_back(true);
}

void JsonWriter::Close(char bracket) {
    out_.push_back(bracket);
    first_.pop_back();
}

JsonWriter& JsonWriter::BeginObject() {
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendQuoted(name);
    out_.push_back(':');
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::u16string_view text) {
    BeforeValue();
    AppendQuoted(ToUtf8(text));
    return *this;
}

JsonWriter& JsonWriter::AsciiString(std::string_view text) {
    BeforeValue();
    AppendQuoted(text);
    return *this;
}

JsonWriter& JsonWriter::Number(std::int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::UnsignedNumber(std::uint64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

void JsonWriter::AppendQuoted(std::string_view utf8) {
    out_.push_back('"');
    for (const char c : utf8) {
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out_ += escaped;
                } else {
                    out_.push_back(c);
                }
        }
    }
    out_.push_back('"');
}

}  // namespace ql
