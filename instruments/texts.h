// Texts of the shared code are written in German, the program's language,
// and marked so the translation tools collect them; each front end shows
// them in the user's language from the same translation files.
#pragma once

// The translation tools look for this name; outside Qt it only hands the
// German text on.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace orbivast {
// The translation context of the shared code's messages.
inline constexpr const char* kMessagesContext = "Orbivast";
}  // namespace orbivast
