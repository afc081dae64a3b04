#pragma once
// What Windows' MultiByteToWideChar (and so the launcher and qlcheck.exe) reads for a single
// byte that iconv's table of the same code page leaves without a character: the native qlcheck
// takes it from here, so that it reads a menu as a workstation with that code page does.

#include <cstdint>

namespace ql {

// A byte of 0x80 to 0x9F: the control character of the same number. A few bytes: the
// private-use character Windows' published tables give them (or, in 1255, a later addition).
// Any other byte: kReplacementCharacter.
char16_t WindowsUndefinedByte(std::uint32_t codePage, std::uint8_t byte);

}  // namespace ql
