/*
 * Looks up German texts in the built-in translations by language and context, and checks that a
 * lookup without a match gives the German text back.
 */
#include "commands/translations.h"

#include <gtest/gtest.h>

namespace orbivast::testing {
namespace {

TEST(BuiltInTranslations, AnswerByLanguageAndFallBackToGerman) {
    struct Case {
        const char* name;
        std::string_view language;
        std::string_view context;
        std::string_view german;
        std::string_view shown;
    };
    // Only the first case expects another text; "237,08" keeps its decimal comma even in English.
    const Case cases[] = {
        {"english", "en", "Orbivast", "Ereignishorizont", "Event horizon"},
        {"german", "de", "Orbivast", "Ereignishorizont", "Ereignishorizont"},
        {"a_number", "en", "Orbivast", "237,08", "237,08"},
        {"another_context", "en", "NoSuchContext", "Ereignishorizont", "Ereignishorizont"},
        {"unknown_language", "xx", "Orbivast", "Ereignishorizont", "Ereignishorizont"},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ does not stop the loop, so the trace tells which case failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TranslationOf(c.language, c.context, c.german), c.shown);
    }
}

}  // namespace
}  // namespace orbivast::testing
