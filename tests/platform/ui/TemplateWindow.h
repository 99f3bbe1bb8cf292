#pragma once

// A dialog window built straight from one of the four resource sets' templates, with no dialog
// class behind it.

#include <stdexcept>

#include "platform/ui/linux/DialogWindow.h"
#include "res/ResourceSets.h"

class NoHost final : public DialogWindowHost {
public:
    LRESULT Deliver(UINT, WPARAM, LPARAM) override { return 0; }
};

inline const DialogTemplate& TemplateOf(const ResourceModule& resources, UINT id) {
    for (const DialogTemplate* dialog : resources.dialogs) {
        if (dialog->id == id) return *dialog;
    }
    throw std::logic_error("no such template");
}

struct ResourceSet {
    const char* name;
    const ResourceModule& (*resources)();
};

inline constexpr ResourceSet kResourceSets[] = {{"NettapEnglish", NettapEnglishResources},
                                                {"NettapJapanese", NettapJapaneseResources},
                                                {"LinetapEnglish", LinetapEnglishResources},
                                                {"LinetapJapanese", LinetapJapaneseResources}};
