// How the static exe reports the C++ library's fatal failures.
//
// This file replaces two groups of libstdc++ functions by definitions of the same names; a
// static link takes an archive member only for names that no object file defines, so the
// library's own members below are left out. It depends on libstdc++'s internal interface
// (bits/functexcept.h and the default terminate handler named in its manual), and is only
// built into the mingw-w64 release exe. The gain is most of the non-resource part of the exe:
//
// - __gnu_cxx::__verbose_terminate_handler, the default terminate handler, demangles the
//   type of the uncaught exception: it pulls in the C++ demangler and, through it, mingw's
//   printf family with its floating-point formatting (together ~75 KB).
// - The std::__throw_* functions live in one member, functexcept.o, whose logic_error family
//   carries the old copy-on-write std::string and, through it, std::random_device and the
//   narrow std::string (together ~85 KB), whichever of them is called.
//
// Behaviour stays as before. bad_alloc and bad_array_new_length are thrown as before (the
// configuration reader and the display switch catch bad_alloc). Nothing in the program
// catches length_error, logic_error or out_of_range: throwing them always ended in the
// terminate handler's message on the standard error and abort(), and that is what the
// functions below do directly. The only difference: the terminate handler prints type names
// other than those listed in ReadableName() in their mangled form; the launcher is a GUI
// program that normally has no standard error to print to.
//
// Should new code call a std::__throw_* function that is not defined here (std::stoi's
// invalid_argument, say), the link takes functexcept.o again and fails with duplicate
// definitions: then define that function here too.

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <functional>
#include <new>
#include <stdexcept>
#include <typeinfo>

namespace {

void Print(const char* text) { std::fputs(text, stderr); }

// "terminate called after throwing an instance of '<type>'" and, for a std::exception, its
// what() text: the lines of the library's own handler.
[[noreturn]] void TerminateAfter(const char* typeName, const char* what) {
    Print("terminate called after throwing an instance of '");
    Print(typeName);
    Print("'\n");
    if (what != nullptr) {
        Print("  what():  ");
        Print(what);
        Print("\n");
    }
    std::abort();
}

// The names of the exception types the library can throw in this program, as the demangler
// wrote them; any other type keeps its mangled name.
const char* ReadableName(const std::type_info& type) {
    if (type == typeid(std::bad_alloc)) return "std::bad_alloc";
    if (type == typeid(std::bad_array_new_length)) return "std::bad_array_new_length";
    if (type == typeid(std::bad_function_call)) return "std::bad_function_call";
    const char* name = type.name();
    return *name == '*' ? name + 1 : name;  // a leading '*' marks a local type
}

// The library's message formats use %s, %zu and %%; the text is cut at the buffer's end.
void FormatInto(char* out, std::size_t size, const char* format, va_list args) {
    std::size_t used = 0;
    const auto put = [&](char c) {
        if (used + 1 < size) out[used++] = c;
    };
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            put(*p);
        } else if (p[1] == 's') {
            for (const char* s = va_arg(args, const char*); *s != '\0'; ++s) put(*s);
            ++p;
        } else if (p[1] == 'z' && p[2] == 'u') {
            char digits[3 * sizeof(std::size_t)];
            std::size_t count = 0;
            std::size_t value = va_arg(args, std::size_t);
            do {
                digits[count++] = static_cast<char>('0' + value % 10);
                value /= 10;
            } while (value != 0);
            while (count > 0) put(digits[--count]);
            p += 2;
        } else if (p[1] == '%') {
            put('%');
            ++p;
        } else {
            put(*p);
        }
    }
    out[used] = '\0';
}

}  // namespace

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    static bool terminating = false;
    if (terminating) {
        Print("terminate called recursively\n");
        std::abort();
    }
    terminating = true;

    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr) {
        Print("terminate called without an active exception\n");
        std::abort();
    }
    const char* what = nullptr;
    try {
        throw;  // the exception that is being handled: is it a std::exception?
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    TerminateAfter(ReadableName(*type), what);
}

}  // namespace __gnu_cxx

namespace std {

void __throw_bad_alloc() { throw bad_alloc(); }

void __throw_bad_array_new_length() { throw bad_array_new_length(); }

void __throw_logic_error(const char* what) { TerminateAfter("std::logic_error", what); }

void __throw_length_error(const char* what) { TerminateAfter("std::length_error", what); }

void __throw_out_of_range(const char* what) { TerminateAfter("std::out_of_range", what); }

void __throw_out_of_range_fmt(const char* format, ...) {
    char what[512];
    va_list args;
    va_start(args, format);
    FormatInto(what, sizeof what, format, args);
    va_end(args);
    TerminateAfter("std::out_of_range", what);
}

}  // namespace std
