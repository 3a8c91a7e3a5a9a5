#include "ui/TextureCache.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "ui/art/Art.h"
#include "ui/internal/Draw.h"

namespace ui {

bool splitAddress(std::string_view address, std::string& package, std::string& item) {
    constexpr std::string_view kScheme = "ui://";
    if (address.substr(0, kScheme.size()) != kScheme)
        return false;
    address.remove_prefix(kScheme.size());
    auto slash = address.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 >= address.size())
        return false;
    package = address.substr(0, slash);
    // Both out parameters are already written when the name checks below fail, so they mean
    // something only when the result is true.
    item = address.substr(slash + 1);
    // Items are plain names: no way out of the package folder.
    return package.find_first_of("/\\.") == std::string::npos &&
           item.find_first_of("/\\") == std::string::npos && item != "." && item != "..";
}

TextureCache::TextureCache() {
    providers_[std::string(art::kPackage)] = [](std::string_view a) {
        return art::generatePicture(a);
    };
}

TextureCache::~TextureCache() = default;  // the renderer may be gone already

// An empty provider unregisters the package. Entries already looked up, failed ones included, keep
// their result until clear().
void TextureCache::setProvider(std::string package, PictureProvider provider) {
    if (provider) {
        providers_[std::move(package)] = std::move(provider);
    } else {
        providers_.erase(package);
    }
}

TextureCache::Entry& TextureCache::entry(const std::string& address) {
    // Creates the entry when it is new. References into an unordered_map survive later insertions,
    // but not clear().
    Entry& e = entries_[address];
    if (e.loaded)
        return e;
    // Set before the lookup, so a failed address also counts as loaded and is neither searched for
    // nor logged again.
    e.loaded = true;
    std::string package, item;
    if (!splitAddress(address, package, item)) {
        engine::logWarn("ui", "not a picture address: '", address, "'");
        return e;
    }
    const std::string file = "ui/" + package + "/" + item + ".png";
    // A file wins over the provider, which is not asked even when the file exists but cannot be
    // read.
    if (engine::resourceExists(file)) {
        e.image = engine::Image::loadPng(engine::resDir() / file);
        if (e.image.empty())
            engine::logWarn("ui", "cannot read picture ", file);
    } else if (auto it = providers_.find(package); it != providers_.end()) {
        if (auto img = it->second(address))
            e.image = std::move(*img);
    }
    if (e.image.empty()) {
        engine::logWarn("ui", "no picture for ", address);
    }
    e.size = {static_cast<float>(e.image.width()), static_cast<float>(e.image.height())};
    return e;
}

const engine::Image* TextureCache::picture(const std::string& address) {
    Entry& e = entry(address);
    return e.image.empty() ? nullptr : &e.image;
}

engine::Vec2 TextureCache::pictureSize(const std::string& address) {
    return entry(address).size;
}

engine::Renderer* TextureCache::currentRenderer() {
    if (!engine::hasRenderer())
        return nullptr;
    engine::Renderer* r = &engine::renderer();
    if (r != renderer_) {
        // Ids of another renderer mean nothing here; forget them.
        for (auto& [k, e] : entries_)
            e.texture = e.grayTexture = 0;
        renderer_ = r;
    }
    return r;
}

engine::TextureId TextureCache::texture(const std::string& address) {
    engine::Renderer* r = currentRenderer();
    if (!r)
        return 0;
    Entry& e = entry(address);
    if (e.texture == 0 && !e.image.empty())
        e.texture = r->createTexture(e.image);
    return e.texture;
}

engine::TextureId TextureCache::grayTexture(const std::string& address) {
    engine::Renderer* r = currentRenderer();
    if (!r)
        return 0;
    Entry& e = entry(address);
    if (e.grayTexture == 0 && !e.image.empty()) {
        // Works on a copy, because picture() and texture() still need the colored image.
        engine::Image gray = e.image;
        for (int y = 0; y < gray.height(); ++y)
            for (int x = 0; x < gray.width(); ++x)
                gray.setPixel(x, y, internal::grayedColor(gray.pixel(x, y)));
        e.grayTexture = r->createTexture(gray);
    }
    return e.grayTexture;
}

void TextureCache::dropTextures() {
    // The stored pointer is compared before it is used: if its renderer is no longer installed it
    // may dangle, and the ids are just zeroed below.
    if (renderer_ && engine::hasRenderer() && &engine::renderer() == renderer_) {
        for (auto& [k, e] : entries_) {
            if (e.texture)
                renderer_->destroyTexture(e.texture);
            if (e.grayTexture)
                renderer_->destroyTexture(e.grayTexture);
        }
    }
    for (auto& [k, e] : entries_)
        e.texture = e.grayTexture = 0;
}

void TextureCache::clear() {
    // Must come first, since the entries hold the only record of the texture ids.
    dropTextures();
    entries_.clear();
}

TextureCache& textureCache() {
    static auto* instance = new TextureCache;
    return *instance;
}

void registerPictureProvider(std::string package, PictureProvider provider) {
    textureCache().setProvider(std::move(package), std::move(provider));
}

}  // namespace ui
