#pragma once
#include <string>

#include "platform/runtime/ds.h"

namespace vpet::rt {

// An asynchronous result delivered between steps: a networking event, a
// text-input answer, a message box closing, an online-service callback.
enum class AsyncKind { networking, dialog, social, system };

struct AsyncEvent {
  AsyncKind kind = AsyncKind::system;
  // The event's values, keyed as the game reads them ("id", "status", "result", ...).
  Map data;
};

}  // namespace vpet::rt
