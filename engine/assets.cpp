/*
 * Finds the game's files by name under one asset root and turns picture files into pixels on
 * demand. A picture request goes through two maps: one of pictures alive, which owns nothing, and
 * one of lookup results, which also remembers names that failed. Making a picture reads only its
 * size from the file header; decoding waits until the pixels are asked for, singly or across
 * threads. Names that can't be found are collected once each for later listing. Changing the root
 * empties both maps, while pictures already handed out live on with their holders.
 */
#include "engine/assets.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/log.h"
#include "engine/translation.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Holds a decoder from first use, and setImageDecoder puts a NullImageDecoder back when given
// null, so callers use the pointer without a check.
std::unique_ptr<ImageDecoder>& imageDecoder() {
    static std::unique_ptr<ImageDecoder> decoder = std::make_unique<NullImageDecoder>();
    return decoder;
}

// The pictures alive, by name. Never destroyed: a picture may go during the program's exit, after
// other statics.
std::map<std::string, Image*>& pictureCache() {
    static auto* cache = new std::map<std::string, Image*>;
    return *cache;
}

// What a picture name was found to be, kept once looked up (the file, and a size of 0 when the
// name does not resolve), so a picture that went comes back without touching the disk.
struct PictureFile {
    fs::path path;
    int width = 0, height = 0;
};

std::map<std::string, PictureFile>& pictureFiles() {
    static std::map<std::string, PictureFile> files;
    return files;
}

}  // namespace

void setImageDecoder(std::unique_ptr<ImageDecoder> decoder) {
    imageDecoder() = decoder ? std::move(decoder) : std::make_unique<NullImageDecoder>();
}

Image::Image(fs::path path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height), rasterWidth_(width), rasterHeight_(height) {}

// A produced picture has an empty path_. That is how decodeFiles skips it, setRasterSize ignores
// it and takePixels knows to keep its pixels.
Image::Image(int width, int height, std::function<std::vector<uint8_t>()> producer)
    : width_(width), height_(height), rasterWidth_(width), rasterHeight_(height), producer_(std::move(producer)) {}

Image::~Image() {
    if (name_.empty()) return;
    auto& cache = pictureCache();
    // The entry may belong to a newer picture: after clearCache a picture of the same name can be
    // made while this one still lives. Comparing the pointer keeps this one's end from dropping
    // the newer one's entry.
    if (auto it = cache.find(name_); it != cache.end() && it->second == this) cache.erase(it);
}

const std::vector<uint8_t>& Image::pixels() {
    if (decoded_) return pixels_;
    // Set before the work, so a picture that fails stays empty and isn't tried again at each call.
    decoded_ = true;
    if (producer_) {
        pixels_ = producer_();
        producer_ = nullptr;  // and what it held (a glyph's font) with it
    } else if (!drawablePictureSize(path_, width_, height_)) {
        pixels_.clear();
    } else if (!imageDecoder()->decode(path_, rasterWidth_, rasterHeight_, pixels_)) {
        warnOnce("picture " + quote(path_) + " could not be decoded");
        pixels_.clear();
    }
    return pixels_;
}

void Image::decodeFiles(const std::vector<Image*>& images) {
    std::vector<Image*> files;
    // Each picture goes in once, because two threads must not fill the same pixels_. Those with a
    // producer are left out and run it when pixels() is first called on them.
    for (Image* image : images)
        if (!image->path_.empty() && !image->decoded_ && std::find(files.begin(), files.end(), image) == files.end())
            files.push_back(image);
    // Threads draw the next index from this shared counter, so each file is decoded by one thread
    // and a slow file doesn't hold up the rest.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++) files[i]->pixels();
    };
    // hardware_concurrency may return 0 when unknown, hence the floor of 1. With 3 files and 8
    // cores, two helpers start beside the caller; with no files none start and work() returns at
    // once.
    size_t threads = std::min<size_t>(files.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;  // the caller's thread is one of them
    for (size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
    for (auto& helper : helpers) helper.join();
}

void Image::setRasterSize(int width, int height) {
    if (path_.extension() != ".svg" || width <= 0 || height <= 0 || (width == rasterWidth_ && height == rasterHeight_))
        return;
    rasterWidth_ = width;
    rasterHeight_ = height;
    // The swap gives the memory back, which clear() would not. The next pixels() call then decodes
    // at the new size; width_ and height_ stay as they were.
    std::vector<uint8_t>().swap(pixels_);
    decoded_ = false;
}

std::vector<uint8_t> Image::takePixels() {
    pixels();
    // The producer is gone after its first run, so these pixels could not be made again: the
    // caller gets a copy. A file's pixels are moved out instead, and a later call decodes the file
    // anew.
    if (path_.empty()) return pixels_;
    decoded_ = false;
    return std::exchange(pixels_, {});
}

namespace {

fs::path& assetRoot() {
    static fs::path root = ISLAND_ASSET_DIR;
    return root;
}

std::vector<std::string>& missingList() {
    static std::vector<std::string> missing;
    return missing;
}

void noteMissing(const std::string& kind, const std::string& name) {
    auto& list = missingList();
    std::string entry = kind + " " + name;
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
    warnOnce("missing " + kind + " " + quote(name));
}

// Tries the name as given, then with its extension swapped for each in turn: "boat.png" with
// {".svg"} tries boat.png, then boat.svg. Returns an empty path when none is a regular file; the
// error_code keeps disk errors from throwing.
fs::path firstExisting(const fs::path& dir, const std::string& name, std::initializer_list<const char*> extensions) {
    fs::path base = dir / name;
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base;
    for (const char* ext : extensions) {
        fs::path candidate = base;
        candidate.replace_extension(ext);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool readPngSize(std::ifstream& in, int& w, int& h) {
    unsigned char header[24];
    in.read(reinterpret_cast<char*>(header), sizeof header);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The IHDR chunk comes first in a PNG: 8 bytes of signature, 4 of length, 4 of type, then
    // width at byte 16 and height at byte 20. A short file fails the stream test.
    if (!in || std::memcmp(header, signature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return false;
    w = static_cast<int>(bigEndian32(header + 16));
    h = static_cast<int>(bigEndian32(header + 20));
    return w > 0 && h > 0;
}

// The number of a width="..." or height="..." attribute inside the root <svg ...> tag.
bool svgAttribute(const std::string& tag, const char* name, int& out) {
    // The leading space keeps "width" from matching inside "stroke-width".
    std::string key = std::string(" ") + name + "=";
    for (auto at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1)) {
        size_t p = at + key.size();
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        // atof stops at the first character that isn't part of the number, so "64px" gives 64. The
        // result is rounded to the nearest whole, 12.5 to 13, and one that rounds to 0 counts as
        // no size.
        double v = std::atof(tag.c_str() + p + 1);
        if (!(v > 0)) return false;
        // A size past what an int holds is huge all the same (and converting it would be undefined).
        out = v < INT_MAX ? static_cast<int>(v + 0.5) : INT_MAX;
        return out > 0;
    }
    return false;
}

bool readSvgSize(std::ifstream& in, int& w, int& h) {
    // Only the first 4096 bytes are searched, so the root tag has to begin within them. A shorter
    // file is cut to what was read.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    auto tag = head.find("<svg");
    if (tag == std::string::npos) return false;
    auto end = head.find('>', tag);
    std::string svg = head.substr(tag, end == std::string::npos ? std::string::npos : end - tag);
    // An attribute may start on a new line or after a tab; as spaces these match the key
    // svgAttribute looks for.
    for (char& c : svg)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    return svgAttribute(svg, "width", w) && svgAttribute(svg, "height", h);
}

}  // namespace

// Anything not ending in exactly ".svg" is read as PNG. On false, width and height may already
// hold part of a result, so callers must not use them.
bool readImageSize(const fs::path& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    if (path.extension() == ".svg") return readSvgSize(in, width, height);
    return readPngSize(in, width, height);
}

bool drawablePictureSize(const fs::path& path, int width, int height) {
    // The product is taken in long long, since two int sides can overflow an int.
    if (width <= kMaxPictureSide && height <= kMaxPictureSide &&
        static_cast<long long>(width) * height <= kMaxPicturePixels)
        return true;
    warnOnce("picture " + quote(path) + " is " + std::to_string(width) + " x " + std::to_string(height) +
             ", larger than the game draws (" + std::to_string(kMaxPictureSide) + " on a side, " +
             std::to_string(kMaxPicturePixels) + " pixels); it is left empty");
    return false;
}

std::vector<fs::path> drawablePictureFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() != ".svg" && path.extension() != ".png") continue;
        int width = 0, height = 0;
        if (it->is_regular_file(ec) && readImageSize(path, width, height) && drawablePictureSize(path, width, height))
            files.push_back(path);
    }
    // Directory order is unspecified; sorting makes the list the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

void Assets::setRoot(const fs::path& root) {
    assetRoot() = root;
    clearCache();
}

const fs::path& Assets::root() { return assetRoot(); }

void Assets::clearCache() {
    pictureCache().clear();
    pictureFiles().clear();
}

// Unlike clearCache, this also forgets the names noted as missing.
void Assets::resetForLaunch() {
    clearCache();
    missingList().clear();
}

std::vector<std::string> Assets::missingNames() { return missingList(); }

// The Refs returned keep these pictures alive, which the cache's plain pointers do not.
std::vector<Ref<Image>> Assets::preloadedPictures() {
    std::vector<Ref<Image>> pictures;
    for (const auto& [name, image] : pictureCache())
        if (image->isPreloaded()) pictures.emplace_back(image);
    return pictures;
}

namespace {

// Looks in the current language's folder first, then in the common one. The result, found or not,
// holds until clearCache, even if the language changes meanwhile. The reference stays good as
// further names are added, since map entries don't move.
const PictureFile& pictureFile(const std::string& name) {
    auto& files = pictureFiles();
    if (auto it = files.find(name); it != files.end()) return it->second;
    PictureFile file;
    const fs::path pictures = Assets::root() / "pictures";
    if (!language().empty()) file.path = firstExisting(pictures / language(), name, {".svg"});
    if (file.path.empty()) file.path = firstExisting(pictures, name, {".svg"});
    if (file.path.empty()) {
        noteMissing("picture", name);
    } else if (!readImageSize(file.path, file.width, file.height)) {
        warnOnce("picture " + quote(file.path) + " is not a readable PNG or SVG");
        // The reader may have set one side before it failed, and a width of 0 is what picture()
        // takes as unresolved.
        file.width = file.height = 0;
    } else if (!drawablePictureSize(file.path, file.width, file.height)) {
        file.width = file.height = 0;
    }
    return files[name] = file;
}

}  // namespace

Ref<Image> Assets::picture(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& cache = pictureCache();
    if (auto it = cache.find(name); it != cache.end()) return Ref<Image>(it->second);
    const PictureFile& file = pictureFile(name);
    if (file.width == 0) return nullptr;
    auto image = make<Image>(file.path, file.width, file.height);
    // The name lets the destructor find the cache entry and remove it, so the plain pointer stored
    // next doesn't outlive the picture.
    image->name_ = name;
    cache[name] = image.get();
    return image;
}

fs::path Assets::soundPath(const std::string& name) {
    fs::path file = firstExisting(root() / "sounds", name, {".ogg", ".wav", ".mp3"});
    if (file.empty()) noteMissing("sound", name);
    return file;
}

fs::path Assets::particlePath(const std::string& name) {
    fs::path file = firstExisting(root() / "particles", name, {});
    if (file.empty()) noteMissing("particle file", name);
    return file;
}

fs::path Assets::catalogPath(const std::string& code) {
    std::error_code ec;
    // Without separators or dots a code can only name a file directly in the locale folder: "de"
    // gives locale/de.mo. A missing catalog gives an empty path and isn't noted as missing.
    if (code.empty() || code.find_first_of("/\\.") != std::string::npos) return {};
    fs::path file = root() / "locale" / (code + ".mo");
    return fs::is_regular_file(file, ec) ? file : fs::path();
}

std::vector<std::string> Assets::catalogNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(root() / "locale", ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        if (file.extension() == ".mo" && it->is_regular_file(ec)) names.push_back(file.stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

fs::path Assets::fontPath(const std::string& name) {
    // The game's font names and the free fonts from Debian's packages that stand for them
    // (engine/font_table.txt).
    static const std::map<std::string, std::vector<fs::path>> table = {
#include "engine/font_table.inc"
    };
    // The first table candidate present on this machine wins; the fonts folder under the root is
    // tried only when none is, or when the name isn't in the table.
    std::error_code ec;
    if (auto it = table.find(name); it != table.end()) {
        for (const auto& candidate : it->second)
            if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    fs::path local = root() / "fonts" / name;
    if (fs::is_regular_file(local, ec)) return local;
    noteMissing("font", name);
    return {};
}

}  // namespace engine
