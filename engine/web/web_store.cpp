#include "engine/web/web_store.h"

#include <emscripten.h>

#include <map>
#include <string>
#include <utility>

#include "engine/log.h"

namespace engine::web {

namespace {

// What the page found at start-up: the record's length, -1 for none, -2 for one it cannot read
// as bytes.
EM_JS(int, island_store_found_length, (), {
    if (typeof islandStore === "undefined") return -1;
    return islandStore.foundLength();
});

EM_JS(void, island_store_copy_found, (char* out), { HEAPU8.set(islandStore.foundBytes(), out); });

// Starts the move of the record to the first free kept name; its number (0 for ".corrupt", N
// for ".corrupt.N"), or -1 when it cannot be moved.
EM_JS(int, island_store_keep_aside, (), { return islandStore.keepAside(); });

EM_JS(void, island_store_save, (const char* bytes, int length, int token), {
    if (typeof islandStore === "undefined") {
        console.error("warning: settings not saved: the page has no store (store.js)");
        queueMicrotask(() => _island_web_store_saved(token, 0));
        return;
    }
    islandStore.save(HEAPU8.slice(bytes, bytes + length), durable => _island_web_store_saved(token, durable ? 1 : 0));
});

struct PendingSave {
    int medium;
    StoreMedium::Saved saved;
};

// Saves in flight by token; a medium that is gone takes its own out, so a late report is dropped.
std::map<int, PendingSave>& pendingSaves() {
    static std::map<int, PendingSave> saves;
    return saves;
}

const char* const kRecord = "IndexedDB island/settings.dat";

class IndexedDbMedium final : public StoreMedium {
public:
    IndexedDbMedium() : id_(++lastId_) {}
    ~IndexedDbMedium() override {
        std::erase_if(pendingSaves(), [this](const auto& save) { return save.second.medium == id_; });
    }

    Found read() override {
        int length = island_store_found_length();
        if (length == -1) return {};
        if (length < 0) return {Found::State::Unreadable, {}};
        std::string bytes(static_cast<size_t>(length), '\0');
        if (length > 0) island_store_copy_found(bytes.data());
        return {Found::State::Bytes, std::move(bytes)};
    }

    void keepAside(const std::string& reason) override {
        int slot = island_store_keep_aside();
        std::string record = kRecord;
        if (slot < 0) {
            warn("settings record " + record + " is unusable (" + reason +
                 ") and could not be moved aside; starting with empty settings, the next save replaces it");
            return;
        }
        std::string kept = record + ".corrupt" + (slot == 0 ? "" : "." + std::to_string(slot));
        warn("settings record " + record + " is unusable (" + reason + "); kept it as " + kept +
             " and started with empty settings");
    }

    void save(std::string bytes, Saved saved) override {
        int token = ++lastToken_;
        pendingSaves()[token] = {id_, std::move(saved)};
        island_store_save(bytes.data(), static_cast<int>(bytes.size()), token);
    }

    bool blocking() const override { return false; }
    std::filesystem::path location() const override { return kRecord; }

private:
    static inline int lastId_ = 0;
    static inline int lastToken_ = 0;
    int id_;
};

}  // namespace

std::unique_ptr<StoreMedium> createIndexedDbMedium() { return std::make_unique<IndexedDbMedium>(); }

std::unique_ptr<SettingsStore> openBrowserStore() { return std::make_unique<SettingsStore>(createIndexedDbMedium()); }

}  // namespace engine::web

// The page's report that a save's transaction completed (or failed, with its message already in
// the console).
extern "C" EMSCRIPTEN_KEEPALIVE void island_web_store_saved(int token, int durable) {
    auto& saves = engine::web::pendingSaves();
    auto it = saves.find(token);
    if (it == saves.end()) return;
    engine::StoreMedium::Saved saved = std::move(it->second.saved);
    saves.erase(it);
    saved(durable != 0);
}
