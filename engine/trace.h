// The event trace: one line per engine or game event, stamped with the virtual time, for --trace
// and for tests that check what happened in which order.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::trace {

// Lines go to the sink only while tracing is on; with no sink set they go to stdout.
void setEnabled(bool on);
bool enabled();
void setSink(std::function<void(std::string_view line)> sink);
// The clock that stamps each line (the director's virtual time).
void setClock(std::function<double()> clock);

// Emits "T.TTT text" (virtual seconds with three decimals). Safe to call from any thread.
void event(std::string_view text);

}  // namespace engine::trace
