#pragma once
#include <cstdint>

namespace ql {

// Entry buttons react to double-clicks only: the left-button press on one of them is dropped
// before dispatch, so a single click neither focuses nor clicks it.
bool IsSwallowedClick(std::uint32_t message, int targetControlId);

}  // namespace ql
