/*
 * Looks a German text up by its context and exact wording in a table kept for each language asked
 * for, and gives the German back when the lookup fails.
 */
#include "commands/translations.h"

#include <map>
#include <utility>

namespace orbivast {

std::string TranslationOf(std::string_view code, std::string_view context, std::string_view german) {
    using Table = std::map<std::pair<std::string_view, std::string_view>, std::string_view>;
    // Each language's table is made once, when it is first asked for.
    static std::map<std::string, Table, std::less<>> tables;
    auto table = tables.find(code);
    if (table == tables.end()) {
        Table made;
        for (const TranslationFile& file : BuiltInTranslationFiles()) {
            if (file.code != code) continue;
            for (const Translation& translation : file.translations)
                made[{translation.context, translation.german}] = translation.translated;
        }
        // A code without a file gets an empty table here, so the files are not searched for it
        // again.
        table = tables.emplace(std::string(code), std::move(made)).first;
    }
    const auto found = table->second.find({context, german});
    return std::string(found == table->second.end() ? german : found->second);
}

}  // namespace orbivast
