/*
 * Cuts a locale or language tag down to its lower-case primary subtag and picks one of two
 * editions from it. The environment lookup stops at its first non-empty value, whatever that
 * names, while the preference lookup passes over languages it does not know.
 */
#include "engine/core/Language.h"

#include <cctype>

namespace engine {

namespace {

// The primary subtag, lower case: "en" of "en_GB.UTF-8", "ja" of "ja-JP".
std::string primaryTag(std::string_view tag) {
    std::string primary;
    for (char c : tag) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // tolower is undefined for negative values, which a non-ASCII byte in a signed char would
        // be.
        primary += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return primary;
}

}  // namespace

std::optional<Language> languageNamed(std::string_view code) {
    if (code == "en") return Language::English;
    if (code == "ja") return Language::Japanese;
    return std::nullopt;
}

Language languageOfLocale(std::string_view locale) {
    return primaryTag(locale) == "en" ? Language::English : Language::Japanese;
}

Language languageOfEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value) return languageOfLocale(value);
    }
    return Language::Japanese;
}

Language languageOfPreferences(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        // With "fr", "en-US" the French tag matches neither test and the second gives English.
        std::string primary = primaryTag(tag);
        if (primary == "en") return Language::English;
        if (primary == "ja") return Language::Japanese;
    }
    return Language::Japanese;
}

const char* languageCode(Language language) {
    return language == Language::English ? "en" : "ja";
}

}  // namespace engine
