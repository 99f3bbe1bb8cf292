// The layer test's own desktop entry, which the Qt back end names its windows by.

#include "platform/ui/linux/DesktopEntry.h"

const char* ProgramDesktopEntry() {
    return "io.github.modbusmasters.LayerTest";
}
