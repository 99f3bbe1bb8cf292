/*
 * Turns one build's resource tables into the plain ExpectedBuild that tests compare a running
 * program with. ExpectedFor picks the resource module by build name, finds its dialog templates by
 * ID, flattens their controls and copies the string table into a map. Texts are copied into
 * strings of their own. A missing template or a missing menu string throws, so a gap in the tables
 * can't pass as an empty expectation.
 */
#include "ExpectedBuild.h"

#include <stdexcept>

#include "res/ResourceSets.h"
#include "res/resource.h"

namespace {

bool ShowsTemplateText(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::GroupBox ||
           kind == ControlKind::LText;
}

// Gives a reference into the resource tables, not a copy, and throws rather than return null, so
// callers use the result unchecked.
const DialogTemplate& Template(const ResourceModule& resources, UINT id) {
    for (const DialogTemplate* dialog : resources.dialogs) {
        if (dialog->id == id) return *dialog;
    }
    throw std::logic_error("no such template");
}

// A null text, as a control without one may have, becomes an empty string.
std::u16string Text(const WCHAR* text) {
    return text != nullptr ? std::u16string(text) : std::u16string();
}

std::map<unsigned, std::u16string> Strings(const ResourceModule& resources) {
    std::map<unsigned, std::u16string> strings;
    // If an ID occurs twice, the later entry wins.
    for (const StringResource& string : resources.strings) strings[string.id] = string.text;
    return strings;
}

std::vector<ExpectedControl> Controls(const DialogTemplate& dialog) {
    std::vector<ExpectedControl> controls;
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const DialogControl& control = dialog.controls[i];
        // Layout entries match controls by position, not by ID. A control past the end of the
        // record gets a default entry, so a dialog with a short or empty record still yields all
        // its controls.
        const DialogLayoutEntry share =
            i < dialog.layout.entries.size() ? dialog.layout.entries[i] : DialogLayoutEntry{};
        controls.push_back({WindowClassOf(control.kind), control.id, Text(control.text),
                            ShowsTemplateText(control.kind), control.rect.x, control.rect.y,
                            control.rect.cx, control.rect.cy, (control.style & WS_TABSTOP) != 0,
                            share.moveX, share.moveY, share.growX, share.growY, control.style,
                            control.exStyle, control.icon});
    }
    return controls;
}

}  // namespace

ExpectedBuild ExpectedFor(std::string_view build) {
    // Only three names are compared: any other, a misspelt one included, gets the Japanese Linetap
    // resources.
    const ResourceModule& resources = build == "nettap-en"    ? NettapEnglishResources()
                                      : build == "nettap-ja"  ? NettapJapaneseResources()
                                      : build == "linetap-en" ? LinetapEnglishResources()
                                                              : LinetapJapaneseResources();
    const bool nettap = build.starts_with("nettap");
    const DialogTemplate& master = Template(resources, IDD_MASTER_DIALOG);
    const std::map<unsigned, std::u16string> strings = Strings(resources);
    // Filled by position, so the order must be that of ExpectedBuild's fields. Many neighbours
    // share a type, and swapping two of them would still compile.
    ExpectedBuild expected{resources.language,
                           Text(master.caption),
                           master.rect.cx,
                           master.rect.cy,
                           Controls(master),
                           Controls(Template(resources, IDD_ABOUTBOX)),
                           Text(Template(resources, IDD_ABOUTBOX).caption),
                           strings.at(IDS_ABOUTBOX),
                           nettap ? u"Nettap" : u"Linetap",
                           nettap ? u"Nettap.exe" : u"Linetap.exe",
                           IDM_ABOUTBOX,
                           IDR_MAINFRAME,
                           Text(Template(resources, IDD_TRAFFIC_DIALOG).caption),
                           strings.at(IDS_TRAFFIC),
                           IDM_TRAFFIC,
                           Text(Template(resources, IDD_MORE_CALLS_DIALOG).caption),
                           strings.at(IDS_MORE_CALLS),
                           IDM_MORE_CALLS,
                           strings};
    return expected;
}
