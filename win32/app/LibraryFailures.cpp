// How the static exe reports the C++ library's fatal failures.
//
// This file replaces a libstdc++ function by a definition of the same name; a static link
// takes an archive member only for names that no object file defines, so the library's own
// member is left out. It depends on libstdc++'s internal interface (the default terminate
// handler named in its manual), and is only built into the mingw-w64 release exe. The gain
// is large:
//
// - __gnu_cxx::__verbose_terminate_handler, the default terminate handler, demangles the
//   type of the uncaught exception: it pulls in the C++ demangler and, through it, mingw's
//   printf family with its floating-point formatting (together ~75 KB).
//
// Behaviour stays as before: the same lines on the standard error, then abort(). The only
// difference: type names other than those listed in ReadableName() are printed in their
// mangled form; the launcher is a GUI program that normally has no standard error to print to.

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
    if (type == typeid(std::length_error)) return "std::length_error";
    if (type == typeid(std::logic_error)) return "std::logic_error";
    if (type == typeid(std::out_of_range)) return "std::out_of_range";
    const char* name = type.name();
    return *name == '*' ? name + 1 : name;  // a leading '*' marks a local type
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
