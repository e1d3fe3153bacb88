// Finds the files the game names: pictures, sounds and particle files under the asset folder,
// fonts in the system's font packages through a small name table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"

namespace engine {

// A picture file. Its size is read from the file header, so layouts work headless; the pixels
// are decoded only when a renderer first needs them.
class Image : public RefCounted {
public:
    Image(std::filesystem::path path, int width, int height);
    ~Image() override;
    // An image whose pixels are made once, on first use (a glyph); the producer, and whatever it
    // holds, is let go of then.
    Image(int width, int height, std::function<std::vector<uint8_t>()> producer);
    // The size layouts, hit tests and dumps use, whatever size the pixels are made at.
    int width() const { return width_; }
    int height() const { return height_; }
    const std::filesystem::path& path() const { return path_; }
    // The size the pixels are made at: the picture's own, unless a renderer asks for an SVG at the
    // size it shows it at (it is rasterised there, so drawing it is a copy, not a scaling).
    int rasterWidth() const { return rasterWidth_; }
    int rasterHeight() const { return rasterHeight_; }
    // An SVG file only (other pictures keep their size); pixels made at another size are let go of.
    void setRasterSize(int width, int height);
    // RGBA, 8 bits a channel, rows top to bottom, at the raster size; empty when the file does not
    // decode.
    const std::vector<uint8_t>& pixels();
    // A picture that shows at a moment of its own (a frame of an animation) is made a texture
    // with its screen, so that the frame it first shows in does not wait for it.
    void setPreloaded() { preloaded_ = true; }
    bool isPreloaded() const { return preloaded_; }
    // Decodes the files of these pictures side by side, each on one thread (a screen's first frame
    // needs them all at once); made pictures (glyphs) are left to make theirs when asked.
    static void decodeFiles(const std::vector<Image*>& images);
    // The pixels for a renderer that keeps its own copy: a picture file hands its decoded pixels
    // over (they are decoded again if asked for), a made image, which cannot make them again, a
    // copy of its own.
    std::vector<uint8_t> takePixels();

private:
    friend class Assets;

    std::string name_;  // what Assets::picture found it by
    std::filesystem::path path_;
    int width_;
    int height_;
    int rasterWidth_;
    int rasterHeight_;
    std::function<std::vector<uint8_t>()> producer_;
    bool decoded_ = false;
    bool preloaded_ = false;
    std::vector<uint8_t> pixels_;
};

class Assets {
public:
    static void setRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    // "X.png" is found as pictures/X.png or pictures/X.svg, in a language other than English
    // first in that language's folder (pictures/de/X.svg). Null (and one warning) when missing.
    // A picture is the same one while anything holds it (a sprite, an animation, a renderer's
    // texture), and goes when the last holder lets go.
    static Ref<Image> picture(const std::string& name);
    // "X.mp3" is found as sounds/X.mp3, .ogg or .wav; empty when missing (warns once).
    static std::filesystem::path soundPath(const std::string& name);
    // particles/NAME; empty when missing (warns once).
    static std::filesystem::path particlePath(const std::string& name);
    // The game's font names mapped to installed font files; empty when none is installed.
    static std::filesystem::path fontPath(const std::string& name);
    // A language's compiled catalogue, locale/CODE.mo under the root; empty when there is none.
    static std::filesystem::path catalogPath(const std::string& code);
    // The languages that have a catalogue ("de", "pt_BR"), sorted.
    static std::vector<std::string> catalogNames();

    // Every picture something holds now that is to be preloaded (see Image::setPreloaded).
    static std::vector<Ref<Image>> preloadedPictures();
    // Forgets the pictures found so far, so names are looked up again (tests that write their own
    // files).
    static void clearCache();
    // Forgets the pictures found and which names were missing; the root stays.
    static void resetForLaunch();
    // Every picture, sound, particle file and font name asked for that did not resolve.
    static std::vector<std::string> missingNames();
};

// Reads width and height from a PNG or SVG header without decoding; false when unreadable.
bool readImageSize(const std::filesystem::path& path, int& width, int& height);

// The largest picture the game draws: 8192 on a side (a common limit of textures) and 32 Mi pixels
// in all (8192 x 4096, 128 MB decoded; the game's own are at most 1250 x 1090). A file declaring
// more would make a decoder ask for gigabytes (a 30000 x 30000 SVG is 3.6 GB) and crash.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 32LL << 20;
// True when a picture of this size can be drawn; false, with a warning naming the file once, when
// it is larger. Checked before any decoding, on every build: on the size a file declares and on
// the size a decoder is asked for.
bool drawablePictureSize(const std::filesystem::path& path, int width, int height);
// The picture files under folder (PNG and SVG, in sub-folders too) that can be drawn, for a host
// that decodes them all ahead (the browser).
std::vector<std::filesystem::path> drawablePictureFiles(const std::filesystem::path& folder);

// Turns picture files into pixels. The engine's own decodes nothing (pictures draw as nothing);
// engine/sdl has SDL_image's.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // RGBA rows, top to bottom, at that size (an SVG is rasterised at any size, another picture
    // only at its own); false when it cannot.
    virtual bool decode(const std::filesystem::path& path, int width, int height, std::vector<uint8_t>& rgba) = 0;
};

class NullImageDecoder : public ImageDecoder {
public:
    bool decode(const std::filesystem::path&, int, int, std::vector<uint8_t>&) override { return false; }
};

// Set by the host before the first picture is drawn; null puts the one that decodes nothing back.
void setImageDecoder(std::unique_ptr<ImageDecoder> decoder);

}  // namespace engine
