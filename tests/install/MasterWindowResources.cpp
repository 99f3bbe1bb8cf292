/*
 * Hands out control IDs as plain integers and a caption as a wide string, both taken from the
 * programs' resources.
 */
#include "MasterWindowResources.h"

#include "res/ResourceSets.h"
#include "res/resource.h"

// Filled by position: all fields are int, so a swapped pair would still compile.
const NettapControls kNettapControls{
    IDC_NETADDR,    IDC_EDIT_PORT,          IDC_BTN_NEW,      IDC_BTN_CONNECT, IDC_EDIT_RR_ADDR,
    IDC_EDIT_RR_NB, IDC_BTN_READ_REGISTERS, IDC_EDIT_RR_DATA, IDC_EDIT_RETURN};

const wchar_t* MasterWindowCaption(std::string_view program, std::string_view language) {
    struct Build {
        std::string_view program;
        std::string_view language;
        // A function, so that only the matching build's resources are asked for.
        const ResourceModule& (*resources)();
    };
    static constexpr Build kBuilds[] = {{"nettap", "en", NettapEnglishResources},
                                        {"nettap", "ja", NettapJapaneseResources},
                                        {"linetap", "en", LinetapEnglishResources},
                                        {"linetap", "ja", LinetapJapaneseResources}};
    for (const Build& build : kBuilds) {
        if (build.program != program || build.language != language) continue;
        for (const DialogTemplate* dialog : build.resources().dialogs) {
            // WCHAR and Windows' wchar_t are both UTF-16 code units.
            if (dialog->id == IDD_MASTER_DIALOG) {
                // Points into the resource table, not to a copy.
                return reinterpret_cast<const wchar_t*>(dialog->caption);
            }
        }
    }
    // Also reached when the matching build has no master dialog.
    return nullptr;
}
