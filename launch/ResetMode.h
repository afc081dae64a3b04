#pragma once
// The display mode the launcher sets after every launched program, whatever it was before: the
// screen the launcher is seen on most.

#include <cstdint>

namespace ql {

constexpr std::int32_t kResetWidth = 1024;
constexpr std::int32_t kResetHeight = 768;

}  // namespace ql
