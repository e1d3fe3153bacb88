// The engine log on stderr (stdout carries only trace and dump lines): notes, and warnings for
// things a player can live with (a missing asset, an optional feature), once per distinct message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

void warnOnce(const std::string& message);
// Every message may be warned about once more (a new launch).
void forgetWarnings();
void warn(const std::string& message);
void note(const std::string& message);

// Text from outside the game (a script line, a command-line value, a store key, a file or asset
// name) as a message shows it: in double quotes, with control bytes, bytes that are not UTF-8,
// quotes and backslashes escaped (\n, \t, \r, \", \\, \xHH), and cut after kQuotedBytes bytes with
// a mark giving the whole length. A message built with it is one line a terminal cannot be made
// to act on. Without quotes for the file that starts a "FILE:LINE: why" message; kWhole for a
// text that must be shown whole (a label's text in a dump).
inline constexpr size_t kQuotedBytes = 200;
inline constexpr size_t kWhole = SIZE_MAX;
enum class Quotes { Double, None };
std::string quote(std::string_view text, Quotes quotes = Quotes::Double, size_t limit = kQuotedBytes);
std::string quote(const std::filesystem::path& path, Quotes quotes = Quotes::Double);
inline std::string quote(const std::string& text, Quotes quotes = Quotes::Double, size_t limit = kQuotedBytes) {
    return quote(std::string_view(text), quotes, limit);
}
inline std::string quote(const char* text, Quotes quotes = Quotes::Double) { return quote(std::string_view(text), quotes); }

}  // namespace engine
