// Every text of every language in its own label: the contact sheet's runs are played in English and
// in each language, and at every shot each label shown must fit its box as the English one does
// (the picture it sits on, or the window) and every letter must be in its font; on the way every
// text of the catalogue, in each of its plural forms, must be shown at least once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop_services.h"
#include "engine/assets.h"
#include "engine/catalog.h"
#include "engine/director.h"
#include "engine/font.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/utf8.h"
#include "harness/formatted.h"
#include "harness/game_harness.h"
#include "harness/read_file.h"

namespace fs = std::filesystem;

namespace {

// The room a translation leaves at its box's edges (a share of the box, so that words keep off a
// panel's frame), unless the English text leaves less.
constexpr float kMarginShare = 0.08f;
constexpr float kTolerance = 1;

struct Contact_Run {
    std::string name;
    std::string source;
    uint32_t seed = 1;
    std::string store;  // the saved game it starts from, as the store file holds it; empty: none
};

// tools/contact_sheet/AREA/*.txt, read as tools/contact_sheet.sh reads them.
std::vector<Contact_Run> Contact_Runs() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(ISLAND_CONTACT_SHEET_RUNS))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Contact_Run> runs;
    for (const auto& file : files) {
        Contact_Run run;
        run.name = file.parent_path().filename().string() + "/" + file.filename().string();
        run.source = Read_File(file).value_or("");
        std::istringstream lines(run.source);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("# seed: ", 0) == 0) run.seed = static_cast<uint32_t>(std::stoul(line.substr(8)));
            if (line.rfind("# store: ", 0) == 0) run.store += line.substr(9) + "\n";
        }
        if (!run.store.empty()) run.store = "island-settings 1\n" + run.store;
        runs.push_back(std::move(run));
    }
    return runs;
}

struct Shown_Label {
    std::string text;
    engine::Rect ink;  // the letters, in the design frame
    engine::Rect box;  // the picture the label sits on, or the window
    // A label that wraps has its own width for its lines: they may run to its edges.
    bool wraps = false;
    std::string missingLetters;
};
// A shot's labels by node path (a second node of the same path gets "#2").
using Shot = std::map<std::string, Shown_Label>;

bool Shown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    if (a.size.width <= 0 && a.size.height <= 0) return b;
    float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

Shown_Label Measure(engine::Label& label) {
    Shown_Label shown;
    shown.text = label.getString();
    for (size_t i = 0; i < label.getStringLength(); ++i)
        if (engine::Sprite* letter = label.getLetter(i)) shown.ink = Union(shown.ink, GameHarness::windowBox(*letter));
    engine::Size window = engine::Director::shared().getWinSize();
    shown.box = {0, 0, window.width, window.height};
    shown.wraps = label.getWrapWidth() > 0;
    for (engine::Node* up = label.getParent(); up; up = up->getParent()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(up);
        if (sprite && sprite->getImage()) {
            shown.box = GameHarness::windowBox(*sprite);
            break;
        }
    }
    if (shown.wraps) {
        engine::Rect lines = GameHarness::windowBox(label);
        float left = std::max(shown.box.minX(), lines.minX()), right = std::min(shown.box.maxX(), lines.maxX());
        shown.box = {left, shown.box.minY(), right - left, shown.box.size.height};
    }
    auto font = engine::Font::get(engine::Assets::fontPath(label.getFontName()),
                                  static_cast<int>(std::lround(label.getFontSize())));
    for (char32_t c : engine::decodeUtf8(shown.text))
        if (font && c != U' ' && c != U'\n' && !font->hasGlyph(c)) shown.missingLetters += engine::encodeUtf8(c);
    return shown;
}

void Collect(engine::Node* node, const std::string& path, Shot& shot) {
    if (!node || !Shown(node)) return;
    std::string here = path + "/" + node->getName();
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        std::string key = here;
        for (int k = 2; shot.count(key); ++k) key = here + "#" + std::to_string(k);
        shot[key] = Measure(*label);
        return;
    }
    for (const auto& child : node->getChildren()) Collect(child.get(), here, shot);
}

Shot Labels_Shown() {
    Shot shot;
    auto& director = engine::Director::shared();
    Collect(director.getRunningScene(), "", shot);
    Collect(director.getOverlay(), "overlay", shot);
    return shot;
}

struct Tour {
    std::map<std::string, Shot> shots;  // by run and shot file
    std::vector<std::string> failures;
};

Tour Play_Tour(const std::string& language) {
    Tour tour;
    fs::path work = fs::temp_directory_path() / ("island-fit-" + std::to_string(::getpid()) + "-" + language);
    fs::create_directories(work);
    for (const auto& run : Contact_Runs()) {
        fs::path store = work / "settings.dat";
        fs::remove(store);
        if (!run.store.empty()) std::ofstream(store) << run.store;
        std::string source = run.source;
        for (size_t at = source.find("@SHOTS@"); at != std::string::npos; at = source.find("@SHOTS@", at))
            source.replace(at, 7, work.string());
        GameHarness h(run.seed, store);
        // The desktop's own dialogs, as the contact sheet's runs show them.
        app::DesktopServices services([] {});
        h.setHost(&services);
        h.setLanguage(language);
        h.boot();
        auto frame = [] {
            engine::Director::shared().step(engine::kFrameInterval);
            return !testing::Test::HasFatalFailure();
        };
        std::string error = h.playScript(source, frame, {}, [&](const std::string& file) {
            tour.shots[run.name + " " + fs::path(file).filename().string()] = Labels_Shown();
            return true;
        });
        if (!error.empty()) tour.failures.push_back(run.name + ": " + error);
    }
    fs::remove_all(work);
    return tour;
}

const Tour& English_Tour() {
    static const Tour tour = Play_Tour("");
    return tour;
}

// How far inside its box each edge of the label's letters lies (negative: outside).
std::vector<float> Clearances(const Shown_Label& label) {
    return {label.ink.minX() - label.box.minX(), label.box.maxX() - label.ink.maxX(),
            label.ink.minY() - label.box.minY(), label.box.maxY() - label.ink.maxY()};
}

engine::Catalog Catalogue(const std::string& code) {
    std::string error;
    auto bytes = Read_File(engine::Assets::catalogPath(code));
    auto catalog = engine::Catalog::parse(bytes.value_or(""), error);
    EXPECT_TRUE(catalog) << code << ": " << error;
    return catalog.value_or(engine::Catalog{});
}

// The texts of a language shown on labels, each plural form apart ("%d Log!" form 1), as
// (English text, form) -> the language's text.
std::map<std::pair<std::string, int>, std::string> Label_Texts(const std::string& code) {
    std::map<std::pair<std::string, int>, std::string> texts;
    const engine::Catalog catalogue = Catalogue(code == "" ? "de" : code);
    for (const auto& [msgid, entry] : catalogue.entries()) {
        // Words in pictures are the art's; a number's separator is no text of its own.
        if (msgid.find('\x04') != std::string::npos) continue;
        for (size_t form = 0; form < entry.forms.size(); ++form) {
            std::string english = entry.plural.empty() || form == 0 ? msgid : entry.plural;
            texts[{msgid, static_cast<int>(form)}] = code == "" ? english : entry.forms[form];
        }
    }
    return texts;
}

class Translation_Fit : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Translation_Fit, EveryTextFitsItsLabelAsTheEnglishOneDoesWithEveryLetterInItsFont) {
    const Tour& english = English_Tour();
    ASSERT_EQ(english.failures, std::vector<std::string>{});
    ASSERT_FALSE(english.shots.empty());
    const std::string& code = GetParam();
    Tour tour = code.empty() ? english : Play_Tour(code);
    ASSERT_EQ(tour.failures, std::vector<std::string>{});
    ASSERT_EQ(tour.shots.size(), english.shots.size());

    static const char* kSides[] = {"left", "right", "bottom", "top"};
    auto texts = Label_Texts(code);
    std::set<std::pair<std::string, int>> seen;
    for (const auto& [shotName, shot] : tour.shots) {
        const Shot& reference = english.shots.at(shotName);
        for (const auto& [path, label] : shot) {
            for (const auto& [key, pattern] : texts)
                if (Formatted_From(pattern, label.text)) seen.insert(key);
            EXPECT_EQ(label.missingLetters, "") << shotName << " " << path << " \"" << label.text << "\"";
            auto it = reference.find(path);
            if (it == reference.end() || label.ink.size.width <= 0) continue;
            auto mine = Clearances(label), theirs = Clearances(it->second);
            for (size_t side = 0; side < 4; ++side) {
                float extent = side < 2 ? label.box.size.width : label.box.size.height;
                float margin = label.wraps && side < 2 ? 0 : kMarginShare * extent;
                EXPECT_GE(mine[side], std::min(theirs[side], margin) - kTolerance)
                    << shotName << " " << path << ": \"" << label.text << "\" stays " << mine[side] << " inside the "
                    << kSides[side] << " of its box, the English \"" << it->second.text << "\" " << theirs[side];
            }
        }
    }
    for (const auto& [key, text] : texts)
        EXPECT_TRUE(seen.count(key)) << "no contact sheet shot shows \"" << text << "\" (\"" << key.first << "\", form "
                                     << key.second << "): add a run that does";
}

INSTANTIATE_TEST_SUITE_P(Languages, Translation_Fit, ::testing::Values("", "de", "es", "fr", "pt_BR"),
                         [](const auto& info) { return info.param.empty() ? std::string("en") : info.param; });
