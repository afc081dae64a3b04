#pragma once
// A tiny JSON writer for the test programs: objects and arrays written in order, texts
// escaped and converted from UTF-16 to UTF-8.

#include <windows.h>

#include <cstdio>
#include <string>

namespace e2e {

class Json {
public:
    Json& BeginObject() {
        Separate();
        out_ += '{';
        first_ = true;
        return *this;
    }
    Json& EndObject() {
        out_ += '}';
        first_ = false;
        return *this;
    }
    Json& BeginArray() {
        Separate();
        out_ += '[';
        first_ = true;
        return *this;
    }
    Json& EndArray() {
        out_ += ']';
        first_ = false;
        return *this;
    }

    // A member name; the next value written belongs to it.
    Json& Key(const char* name) {
        Separate();
        AppendQuoted(name);
        out_ += ':';
        first_ = true;
        return *this;
    }

    Json& Value(const wchar_t* text) {
        Separate();
        AppendQuoted(Utf8(text).c_str());
        return *this;
    }
    Json& Value(const char* text) {
        Separate();
        AppendQuoted(text);
        return *this;
    }
    Json& Value(bool value) {
        Separate();
        out_ += value ? "true" : "false";
        return *this;
    }
    Json& Value(long long value) {
        Separate();
        out_ += std::to_string(value);
        return *this;
    }
    Json& Value(double value) {
        Separate();
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.3f", value);
        out_ += buffer;
        return *this;
    }
    Json& Rect(const RECT& r) {
        BeginArray().Value(static_cast<long long>(r.left)).Value(static_cast<long long>(r.top));
        Value(static_cast<long long>(r.right)).Value(static_cast<long long>(r.bottom));
        return EndArray();
    }
    // Inserts text that is already JSON (a value produced elsewhere).
    Json& Raw(const std::string& json) {
        Separate();
        out_ += json;
        return *this;
    }

    const std::string& Text() const { return out_; }

    static std::string Utf8(const wchar_t* text) {
        int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
        if (size <= 1) return std::string();
        std::string result(static_cast<size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text, -1, &result[0], size, nullptr, nullptr);
        result.resize(static_cast<size_t>(size - 1));
        return result;
    }

private:
    void Separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    void AppendQuoted(const char* text) {
        out_ += '"';
        for (const char* c = text; *c; ++c) {
            unsigned char byte = static_cast<unsigned char>(*c);
            if (byte == '"' || byte == '\\') {
                out_ += '\\';
                out_ += *c;
            } else if (byte < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", byte);
                out_ += escape;
            } else {
                out_ += *c;
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool first_ = true;
};

// Milliseconds since 1970 on the host's clock, as Python's time.time() * 1000 reads it.
inline double UnixMilliseconds() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    ULARGE_INTEGER ticks;
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    const unsigned long long epochOffset = 116444736000000000ULL;  // 1601 to 1970 in 100 ns
    return static_cast<double>(ticks.QuadPart - epochOffset) / 10000.0;
}

// A window handle as a number that is the same in every process.
inline long long HandleNumber(HWND window) { return static_cast<long long>(reinterpret_cast<ULONG_PTR>(window)); }

}  // namespace e2e
