// The store's values and steps, and its format: "island-settings 2", one "TYPE KEY VALUE" line a
// key, an end line with the entry count and a checksum. Where the bytes go is the medium's
// (store_file.cpp for the desktop's file) and when they go the writer's (store_writer.cpp).
#include "engine/store.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/store_file.h"
#include "engine/trace.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Version 2 files end with "end COUNT CHECKSUM", so a file cut at a line boundary is told from a
// whole one; version 1 files, written before that line existed, still load.
constexpr std::string_view kHeader = "island-settings 2";
constexpr std::string_view kLegacyHeader = "island-settings 1";

// Printable ASCII without spaces: anything else would make the file unreadable or the dump cut.
bool isValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

int floatToInt(float v) {
    // Out-of-range and NaN conversions are undefined behaviour, so saturate instead.
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v < -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

std::string formatFloat(float v) {
    std::string text = formatShortestFixed(v);
    // Always show a fraction so that 5.0 never reads like the integer 5 ("inf"/"nan" stay).
    if (text.find_first_of(".n") == std::string::npos) text += ".0";
    return text;
}

std::optional<SettingsStore::Value> parseValue(std::string_view type, std::string_view text) {
    if (type == "bool") {
        if (text == "true") return true;
        if (text == "false") return false;
        return std::nullopt;
    }
    if (type == "int") return parseInteger<int>(text);
    if (type == "float") return parseFloat(text);
    return std::nullopt;
}

// Reads one "TYPE KEY VALUE" line; returns what is wrong with it, or nothing.
std::string parseEntry(std::string_view line, std::map<std::string, SettingsStore::Value>& values) {
    size_t first = line.find(' ');
    size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos) return "expected TYPE KEY VALUE";
    std::string_view type = line.substr(0, first);
    std::string_view key = line.substr(first + 1, second - first - 1);
    std::string_view text = line.substr(second + 1);
    if (type != "bool" && type != "int" && type != "float") return "unknown type";
    if (!isValidKey(key)) return "bad key";
    std::optional<SettingsStore::Value> value = parseValue(type, text);
    if (!value) return "bad " + std::string(type) + " value";
    values[std::string(key)] = *value;
    return {};
}

// FNV-1a: enough to tell a damaged file from a whole one, not a defence against tampering.
uint32_t checksum(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string endLine(size_t count, std::string_view body) {
    char line[64];
    std::snprintf(line, sizeof line, "end %zu %08x\n", count, checksum(body));
    return line;
}

// Splits a version 2 text into its body and its end line and checks that they agree; returns
// what is wrong, or nothing.
std::string checkEndLine(std::string_view text, std::string_view& body, size_t& count) {
    size_t start = text.size() < 2 ? std::string_view::npos : text.rfind('\n', text.size() - 2);
    std::string_view last = start == std::string_view::npos ? std::string_view{} : text.substr(start + 1);
    if (last.substr(0, 4) != "end ") return "it has no end line (cut short)";
    body = text.substr(0, start + 1);
    size_t space = last.find(' ', 4);
    std::optional<size_t> n = space == std::string_view::npos ? std::nullopt : parseInteger<size_t>(last.substr(4, space - 4));
    if (!n) return "its end line is malformed";
    if (endLine(*n, body) != last) return "its checksum does not match (damaged)";
    count = *n;
    return {};
}

// Returns what is wrong with the file, or nothing. Every line must end in a newline, so a file
// cut short is caught even when the cut falls inside a number.
std::string parseSettings(std::string_view text, std::map<std::string, SettingsStore::Value>& values) {
    auto startsWith = [&](std::string_view header) {
        return text.substr(0, header.size() + 1) == std::string(header) + "\n";
    };
    std::string_view body = text;
    size_t count = 0;
    bool legacy = startsWith(kLegacyHeader);
    if (!legacy) {
        if (!startsWith(kHeader)) return "it does not start with \"" + std::string(kHeader) + "\"";
        std::string error = checkEndLine(text, body, count);
        if (!error.empty()) return error;
    }
    body.remove_prefix(kHeader.size() + 1);
    int lineNumber = 2;
    for (; !body.empty(); ++lineNumber) {
        size_t end = body.find('\n');
        if (end == std::string_view::npos) return "line " + std::to_string(lineNumber) + " is cut off";
        std::string error = parseEntry(body.substr(0, end), values);
        if (!error.empty()) return "line " + std::to_string(lineNumber) + ": " + error;
        body.remove_prefix(end + 1);
    }
    if (!legacy && count != static_cast<size_t>(lineNumber - 2)) return "its entry count does not match";
    return {};
}


struct SharedSlot {
    std::mutex mutex;
    std::unique_ptr<SettingsStore> store;
};

// Built on first use, so it is torn down before the logging it may need when its store syncs.
SharedSlot& sharedSlot() {
    static SharedSlot slot;
    return slot;
}

}  // namespace

std::string SettingsStore::serialize(const std::map<std::string, Value>& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) text += typeName(value) + ' ' + key + ' ' + formatValue(value) + '\n';
    return text + endLine(values.size(), text);
}

SettingsStore::SettingsStore(std::filesystem::path path) : SettingsStore(createFileMedium(std::move(path))) {}

SettingsStore::SettingsStore(std::unique_ptr<StoreMedium> medium)
    : medium_(std::move(medium)), path_(medium_->location()) {
    load();
}


SettingsStore::Value SettingsStore::lookup(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    // A missing key reads as false, which converts to 0 and 0.0 as well.
    return it == values_.end() ? Value{false} : it->second;
}

std::optional<SettingsStore::Value> SettingsStore::find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SettingsStore::getBool(const std::string& key) const {
    return std::visit([](auto v) { return v != 0; }, lookup(key));
}

int SettingsStore::getInt(const std::string& key) const {
    return std::visit(
        [](auto v) -> int {
            if constexpr (std::is_same_v<decltype(v), float>) {
                return floatToInt(v);
            } else {
                return static_cast<int>(v);
            }
        },
        lookup(key));
}

float SettingsStore::getFloat(const std::string& key) const {
    return std::visit([](auto v) { return static_cast<float>(v); }, lookup(key));
}

void SettingsStore::setBool(const std::string& key, bool value) { set(key, value); }
void SettingsStore::setInt(const std::string& key, int value) { set(key, value); }
void SettingsStore::setFloat(const std::string& key, float value) { set(key, value); }

void SettingsStore::set(const std::string& key, Value value) {
    // A key with whitespace would make the whole file unreadable on the next start.
    if (!isValidKey(key)) {
        warnOnce("settings key " + quote(key) + " ignored: keys must be printable, without spaces");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        values_[key] = value;
        ++version_;
    }
    if (trace::enabled()) trace::event("store " + key + ' ' + typeName(value) + ' ' + formatValue(value));
}

void SettingsStore::beginStep() {
    std::lock_guard lock(mutex_);
    ++openSteps_;
}

void SettingsStore::endStep() {
    {
        std::lock_guard lock(mutex_);
        --openSteps_;
        handToWriterIfSettled();
    }
    saveOnThisThreadIfDue();
}

SettingsStore::Step::Step() : store_(sharedOrNull()) {
    if (store_) store_->beginStep();
}

SettingsStore::Step::~Step() {
    if (store_) store_->endStep();
}













void SettingsStore::load() {
    StoreMedium::Found found = medium_->read();
    if (found.state == StoreMedium::Found::State::Nothing) return;
    std::string unreadable = found.why.empty() ? "it cannot be read" : found.why;
    std::string error = found.state == StoreMedium::Found::State::Unreadable ? unreadable
                                                                             : parseSettings(found.bytes, values_);
    if (error.empty()) return;
    values_.clear();
    recovered_ = true;
    medium_->keepAside(error);
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    std::lock_guard lock(mutex_);
    std::vector<Entry> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) result.push_back({key, value});
    return result;
}

std::string SettingsStore::typeName(const Value& v) {
    static constexpr const char* names[] = {"bool", "int", "float"};
    return names[v.index()];
}

std::string SettingsStore::formatValue(const Value& v) {
    return std::visit(
        [](auto x) -> std::string {
            using T = decltype(x);
            if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int>) {
                return std::to_string(x);
            } else {
                return formatFloat(x);
            }
        },
        v);
}

SettingsStore& SettingsStore::shared() {
    SharedSlot& slot = sharedSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.store) {
        std::fprintf(stderr, "fatal: SettingsStore::shared() called but no settings store is installed\n");
        std::abort();
    }
    return *slot.store;
}

void SettingsStore::install(std::unique_ptr<SettingsStore> store) {
    SharedSlot& slot = sharedSlot();
    {
        std::lock_guard lock(slot.mutex);
        slot.store.swap(store);
    }
    // The previous store now sits in `store`; destroying it outside the lock syncs it to disk.
}

SettingsStore* SettingsStore::sharedOrNull() {
    SharedSlot& slot = sharedSlot();
    std::lock_guard lock(slot.mutex);
    return slot.store.get();
}



bool SettingsStore::installed() {
    SharedSlot& slot = sharedSlot();
    std::lock_guard lock(slot.mutex);
    return static_cast<bool>(slot.store);
}

}  // namespace engine
