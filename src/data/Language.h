#pragma once
// The game's language codes (the MsgData columns) and the default language
// for the device's system language.

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace data {

inline constexpr std::array<std::string_view, 15> kLanguageCodes = {"ChineseSimplified",
                                                                    "ChineseTraditional",
                                                                    "English",
                                                                    "French",
                                                                    "German",
                                                                    "Indonesian",
                                                                    "Japanese",
                                                                    "Korean",
                                                                    "Portuguese",
                                                                    "Russian",
                                                                    "Spanish",
                                                                    "Thai",
                                                                    "Vietnamese",
                                                                    "Arabic",
                                                                    "Hungarian"};

bool isLanguageCode(std::string_view code);
// Either Chinese column: the countdown texts have a form of their own there.
bool isChineseLanguage(std::string_view code);

// The language code for a system language name: "Chinese" and
// "ChineseSimplified" give ChineseSimplified, a name equal to a language code
// gives that code, anything else English.
std::string languageForSystemLanguage(std::string_view systemLanguage);

// The device's system language name ("English", "Chinese", ...): from the
// installed source, else the engine's device facts, else empty.
std::string systemLanguage();
// Replaces the source of systemLanguage() (tests set a fixed name). An empty
// function restores the device's facts.
void setSystemLanguageSource(std::function<std::string()> source);

// languageForSystemLanguage(systemLanguage()).
std::string defaultLanguage();

}  // namespace data
