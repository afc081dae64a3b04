// How the static exe reports the C++ library's fatal failures.
//
// This file replaces two groups of libstdc++ functions by definitions of the same names; a
// static link takes an archive member only for names that no object file defines, so the
// library's own members below are left out. It depends on libstdc++'s internal interface
// (bits/functexcept.h and the default terminate handler named in its manual), and is built
// into every mingw-w64 build of QLauncher.exe (not into qlcheck.exe, nor into the native
// tests). The gain is most of the non-resource part of the exe (scripts/bench-size.sh prints
// the exe's parts):
//
// - __gnu_cxx::__verbose_terminate_handler, the default terminate handler, demangles the
//   type of the uncaught exception: it pulls in the C++ demangler and, through it, mingw's
//   printf family with its floating-point formatting (together ~75 KB).
// - The std::__throw_* functions live in one member, functexcept.o, whose logic_error family
//   carries the old copy-on-write std::string and, through it, std::random_device and the
//   narrow std::string (together ~85 KB), whichever of them is called.
//
// bad_alloc and bad_array_new_length are thrown as before (the configuration reader and the
// display switch catch bad_alloc). length_error, logic_error and out_of_range are not thrown
// at all: the functions below report them and abort(), where the native tests would throw.
// Nothing in the program may catch them: tests/unit/app/product_catches_test.py fails for any
// catch in the launcher's sources other than of std::bad_alloc. The report has the lines of
// the library's own handler; it goes to the standard error, as the library's would, and to
// the debug output, which a GUI program always has (DebugView, a debugger). Type names other
// than those listed in ReadableName() appear in their mangled form.
//
// Should new code call a std::__throw_* function that is not defined here (std::stoi's
// invalid_argument, say), the link takes functexcept.o again and fails with duplicate
// definitions: then define that function here too.

#include <windows.h>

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

#include "app/LibraryMessage.h"

namespace {

template <std::size_t N>
void Format(char (&out)[N], const char* format, ...) {
    va_list args;
    va_start(args, format);
    ql::FormatLibraryMessage(out, N, format, args);
    va_end(args);
}

void Report(const char* text) {
    std::fputs(text, stderr);
    OutputDebugStringA(text);
}

// "terminate called after throwing an instance of '<type>'" and, for a std::exception, its
// what() text: the lines of the library's own handler.
[[noreturn]] void TerminateAfter(const char* typeName, const char* what) {
    char message[768];
    if (what != nullptr) {
        Format(message, "terminate called after throwing an instance of '%s'\n  what():  %s\n", typeName, what);
    } else {
        Format(message, "terminate called after throwing an instance of '%s'\n", typeName);
    }
    Report(message);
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

}  // namespace

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    static bool terminating = false;
    if (terminating) {
        Report("terminate called recursively\n");
        std::abort();
    }
    terminating = true;

    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr) {
        Report("terminate called without an active exception\n");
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
    ql::FormatLibraryMessage(what, sizeof what, format, args);
    va_end(args);
    TerminateAfter("std::out_of_range", what);
}

}  // namespace std
