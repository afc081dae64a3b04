#pragma once
#include <cstdint>

#include "seams/Sleeper.h"
#include "seams/WindowMessaging.h"

namespace ql {

constexpr std::uint32_t WM_LAUNCHER_NOTIFY = 0x400 + 502;

enum class NotifyOutcome { NoCompanion, NoEditChild, Posted, GaveUp };

// Posts WM_LAUNCHER_NOTIFY (1, 1) to the first Edit child of the top-level window "Launch".
// Up to three posts, 1000 ms apart; every failure is silent for the caller.
NotifyOutcome NotifyCompanion(WindowMessaging& windows, Sleeper& sleeper);

}  // namespace ql
