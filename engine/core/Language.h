#pragma once
// The edition the game speaks: Japanese, or English for a device set to English. The choice is
// made once per launch from the device and is never saved, so a player who changes the
// device's language meets the other edition on the next launch with the same progress.
//
// Anything that is not plainly English (French, an unset or "C" locale, a misspelt tag) gets
// the Japanese edition, the game's own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Language { Japanese, English };

// "ja" or "en", as `--lang` and the page's `?lang=` take them; nothing for any other text.
std::optional<Language> languageNamed(std::string_view code);

// The language of a POSIX locale or a browser language tag: "en", "en_GB.UTF-8", "en-US" and
// "EN" are English, everything else Japanese.
Language languageOfLocale(std::string_view locale);

// The desktop's choice: the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides, as the C library's message catalogues would take them. Null stands for unset.
Language languageOfEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

// The browser's choice from navigator.languages, most wanted first: the first tag that is
// English or Japanese decides; a list of neither gets Japanese.
Language languageOfPreferences(const std::vector<std::string>& tags);

// "en" or "ja".
const char* languageCode(Language language);

// The English edition's face, a rounded Latin one, by the name the font backends know it.
inline constexpr const char* kLatinFontName = "Quicksand-Bold.ttf";

}  // namespace engine
