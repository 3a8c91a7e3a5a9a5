#include "data/Language.h"

#include <algorithm>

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

std::string languageForSystemLanguage(std::string_view systemLanguage) {
    if (systemLanguage == "Chinese")
        return "ChineseSimplified";
    if (isLanguageCode(systemLanguage))
        return std::string(systemLanguage);
    return "English";
}

std::string systemLanguage() {
    auto& fn = source();
    return fn ? fn() : std::string();
}

void setSystemLanguageSource(std::function<std::string()> fn) {
    source() = std::move(fn);
}

std::string defaultLanguage() {
    return languageForSystemLanguage(systemLanguage());
}

}  // namespace data
