#pragma once
// TextureCache: package pictures by address, loaded once and uploaded to the
// installed renderer on first draw.
//
// Pictures come from a file in the package folder or from the package's
// picture provider (PictureProvider.h). A missing picture is logged once and
// draws nothing. Installing another renderer drops the old textures (they
// belonged to the old renderer) and uploads again.

#include <string>
#include <unordered_map>

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "ui/PictureProvider.h"

namespace ui {

// Splits "ui://Package/Item"; false for anything else.
bool splitAddress(std::string_view address, std::string& package, std::string& item);

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture (nullptr when there is none); kept until clear().
    const engine::Image* picture(const std::string& address);
    engine::Vec2 pictureSize(const std::string& address);
    // 0 when there is no picture or no renderer.
    engine::TextureId texture(const std::string& address);
    // The picture's grayed copy (see internal::grayedColor), made on first
    // use; 0 as above.
    engine::TextureId grayTexture(const std::string& address);

    void setProvider(std::string package, PictureProvider provider);
    // Forgets every picture and destroys the textures.
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        bool loaded = false;
        engine::Image image;
        engine::Vec2 size;
        engine::TextureId texture = 0;
        engine::TextureId grayTexture = 0;
    };
    Entry& entry(const std::string& address);
    // The installed renderer, after forgetting ids that belonged to another;
    // nullptr when none is installed.
    engine::Renderer* currentRenderer();
    void dropTextures();

    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, PictureProvider> providers_;
    engine::Renderer* renderer_ = nullptr;  // the one our texture ids belong to
};

TextureCache& textureCache();

}  // namespace ui
