/*
 * Turns the device's language name into one of the game's codes. defaultLanguage takes the name
 * from systemLanguage, which prefers the replaceable source to the engine's device, and hands it
 * to languageForSystemLanguage.
 */
#include "data/Language.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/Engine.h"

namespace data {

namespace {
std::function<std::string()>& source() {
    static std::function<std::string()> fn;
    return fn;
}
}  // namespace

bool isLanguageCode(std::string_view code) {
    return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

bool isChineseLanguage(std::string_view code) {
    return code == "ChineseSimplified" || code == "ChineseTraditional";
}

std::string languageForSystemLanguage(std::string_view systemLanguage) {
    // "Chinese" is not itself a language code, so without this test it would end up as English.
    if (systemLanguage == "Chinese")
        return "ChineseSimplified";
    if (isLanguageCode(systemLanguage))
        return std::string(systemLanguage);
    return "English";
}

std::string systemLanguage() {
    auto& fn = source();
    if (fn)
        return fn();
    // An empty name matches no code, so defaultLanguage gives English for it.
    return engine::hasDevice() ? engine::device().systemLanguage() : std::string();
}

void setSystemLanguageSource(std::function<std::string()> fn) {
    source() = std::move(fn);
}

std::string defaultLanguage() {
    return languageForSystemLanguage(systemLanguage());
}

}  // namespace data
