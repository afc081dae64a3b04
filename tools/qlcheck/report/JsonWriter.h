#pragma once
// A small JSON writer: values in order, commas and escapes taken care of. Strings come in as
// UTF-16 and go out as UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ql {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);
    JsonWriter& String(std::u16string_view text);
    JsonWriter& AsciiString(std::string_view text);
    JsonWriter& Number(std::int64_t value);
    JsonWriter& UnsignedNumber(std::uint64_t value);  // such as a line number
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    const std::string& text() const noexcept { return out_; }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void AppendQuoted(std::string_view utf8);

    std::string out_;
    std::vector<bool> first_;  // one per open object or array: no value written in it yet
    bool afterKey_ = false;
};

}  // namespace ql
