// The program's texts in every language it speaks, from the one set of
// translation files (resources/translations/orbivast_<code>.ts, which Qt's
// tools keep up to date), built into the program for the contexts the
// shared code translates itself (kMessagesContext, kInformationPagesContext).
// German is the program's own language and needs no file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbivast {

struct Translation {
    std::string_view context;
    std::string_view german;
    std::string_view translated;
};

// One translation file: its language's code ("en") and its translations.
struct TranslationFile {
    std::string_view code;
    std::span<const Translation> translations;
};
// Written by the build (embed_translations.cmake).
const std::vector<TranslationFile>& BuiltInTranslationFiles();

// `german` in the language `code`, in `context`; the German itself where
// there is no translation (numbers) or for German.
std::string TranslationOf(std::string_view code, std::string_view context, std::string_view german);

}  // namespace orbivast
