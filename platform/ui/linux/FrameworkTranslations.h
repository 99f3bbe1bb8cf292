#pragma once

// The framework's own texts (a text field's context menu, the standard dialogs) in the language
// of the build's resources, as the platform shows them in the system's language.

#include "Win32Types.h"

// Installs Qt's translations for language into the running application; false when there are
// none (English needs none).
bool InstallFrameworkTranslations(WORD language);
