/*
 * Turns the program's resource tables into the text of a resource script for a resource compiler.
 * WriteResourceScript joins the pieces in order: language, dialogs with their resizing records,
 * strings, icons, version and manifest. Each helper returns its fragment as a string and keeps no
 * state, so the same tables give the same script. A LANGUAGE statement governs what follows it, so
 * the order of the pieces matters. Controls are written in the form that leaves their table style
 * unchanged.
 */
#include "ResourceScript.h"

#include <cstdio>

namespace {

constexpr WORD kLangManifest = 1033;  // English (United States), in every build
constexpr WORD kVersionLanguage = 0x0411;
constexpr WORD kVersionCodePage = 1200;
constexpr DWORD kVosNtWindows32 = 0x00040004;
constexpr DWORD kVftApp = 1;
constexpr int kManifestResourceType = 24;
constexpr int kVersionResourceId = 1;
constexpr int kManifestResourceId = 1;

std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// A wide string literal; every character beyond ASCII, and every quote and backslash, escaped.
std::string Quoted(const WCHAR* text) {
    // A null text gives the empty literal, the same as an empty one.
    std::string result = "L\"";
    for (; text != nullptr && *text != 0; ++text) {
        const char16_t c = *text;
        if (c == u'"') {
            // Inside a literal a quote is written as two quotes, not with a backslash.
            result += "\"\"";
        } else if (c >= 0x20 && c < 0x7F && c != u'\\') {
            result += static_cast<char>(c);
        } else {
            char escape[8];
            // Four digits, filled with zeros: a line feed becomes \x000A and a backslash \x005C. A
            // 16-bit unit never needs more, so the text fits the buffer with its ending zero, and
            // a character outside the basic plane comes out as two escapes, one for each
            // surrogate.
            std::snprintf(escape, sizeof escape, "\\x%04X", static_cast<unsigned>(c));
            result += escape;
        }
    }
    return result + "\"";
}

// Doubles each backslash, which the resource compiler would otherwise read as the start of an
// escape: res\app.ico is written as "res\\app.ico".
std::string FileName(const std::string& path) {
    std::string result = "\"";
    for (char c : path) result += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return result + "\"";
}

// LANGUAGE takes the primary and the sub-language of an identifier.
std::string Language(WORD identifier) {
    // The low ten bits are the primary language and the rest the sub-language: 1033 is 0x409,
    // which gives LANGUAGE 0x9, 0x1.
    return "LANGUAGE " + Hex(identifier & 0x3FF) + ", " + Hex(identifier >> 10) + "\n";
}

std::string Rect(const DialogRect& rect) {
    return std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.cx) +
           ", " + std::to_string(rect.cy);
}

// The statement a resource compiler stores with the class as an ordinal, and the styles it adds
// to the style written; null where the kind has none.
struct Statement {
    const char* keyword;
    // Bits the compiler sets whether or not the script names them; Control compares them with the
    // table's style.
    DWORD addedStyle;
    bool takesText;
};

// The records are static, so the pointer returned stays valid. They must match what the resource
// compiler adds by itself: a bit missing from addedStyle would let a control gain a style that its
// table does not give.
const Statement* StatementOf(const DialogControl& control) {
    static constexpr DWORD kAlways = WS_CHILD | WS_VISIBLE;
    static constexpr Statement kPushButton{"PUSHBUTTON", kAlways | WS_TABSTOP, true};
    static constexpr Statement kDefPushButton{"DEFPUSHBUTTON",
                                              kAlways | WS_TABSTOP | BS_DEFPUSHBUTTON, true};
    static constexpr Statement kEditText{"EDITTEXT", kAlways | WS_TABSTOP | WS_BORDER, false};
    static constexpr Statement kComboBox{"COMBOBOX", kAlways | WS_TABSTOP, false};
    static constexpr Statement kLText{"LTEXT", kAlways | WS_GROUP, true};
    static constexpr Statement kGroupBox{"GROUPBOX", kAlways | BS_GROUPBOX, true};
    static constexpr Statement kIcon{"ICON", kAlways | SS_ICON, true};
    switch (control.kind) {
        case ControlKind::PushButton:
            // The low four bits of a button's style hold its type as a number, not as flags, so
            // they are masked out and compared whole.
            return (control.style & 0xF) == BS_DEFPUSHBUTTON ? &kDefPushButton : &kPushButton;
        case ControlKind::EditText:
            return &kEditText;
        case ControlKind::ComboBox:
            return &kComboBox;
        case ControlKind::LText:
            return &kLText;
        case ControlKind::GroupBox:
            return &kGroupBox;
        case ControlKind::Icon:
            return &kIcon;
        // These kinds have no keyword of their own and take the general CONTROL form. With no
        // default case, a compiler can warn when a new kind is not handled here.
        case ControlKind::NetAddress:
        case ControlKind::ListView:
            break;
    }
    return nullptr;
}

// A control as its kind's own statement, with its style and extended style as the table gives
// them; a CONTROL statement, which adds nothing, for a kind without one or a style the statement
// would add to.
std::string Control(const DialogControl& control) {
    // An icon control's text is the number of its icon resource, written without quotes.
    const std::string text =
        control.kind == ControlKind::Icon ? std::to_string(control.icon) : Quoted(control.text);
    const std::string place = Rect(control.rect);
    const std::string styles = Hex(control.style) + ", " + Hex(control.exStyle) + "\n";
    const Statement* statement = StatementOf(control);
    // The short form is used only when the table's style already has every added bit. An edit
    // field without WS_BORDER would gain a border from EDITTEXT, so it is written as CONTROL
    // instead.
    if (statement != nullptr && (control.style & statement->addedStyle) == statement->addedStyle) {
        // For kinds that take no text, edit fields and combo boxes, the text is left out, since
        // the compiler would read it as the identifier. Here the styles follow the place.
        return std::string("    ") + statement->keyword + " " +
               (statement->takesText ? text + ", " : "") + std::to_string(control.id) + ", " +
               place + ", " + styles;
    }
    // In the CONTROL form the class and style come before the place and only the extended style
    // after it, so the joined styles string above can't be used.
    return "    CONTROL " + text + ", " + std::to_string(control.id) + ", \"" +
           WindowClassOf(control.kind) + "\", " + Hex(control.style) + ", " + place + ", " +
           Hex(control.exStyle) + "\n";
}

std::string Dialog(const DialogTemplate& dialog) {
    std::string script = std::to_string(dialog.id) + " DIALOGEX " + Rect(dialog.rect) + "\n";
    script += "STYLE " + Hex(dialog.style) + "\n";
    script += "EXSTYLE " + Hex(dialog.exStyle) + "\n";
    script += "CAPTION " + Quoted(dialog.caption) + "\n";
    // Weight 0, not italic, DEFAULT_CHARSET.
    script += "FONT " + std::to_string(dialog.font.pointSize) + ", " + Quoted(dialog.font.face) +
              ", 0, 0, 0x1\n";
    script += "BEGIN\n";
    for (const DialogControl& control : dialog.controls) script += Control(control);
    script += "END\n\n";
    return script;
}

// The resizing record: a version word, then four words per control in template order.
std::string Layout(const DialogTemplate& dialog) {
    std::string script = std::to_string(dialog.id) + " AFX_DIALOG_LAYOUT\nBEGIN\n    " +
                         std::to_string(dialog.layout.version);
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        // A control without an entry gets a default one, so the record still has four numbers for
        // each control. Entries beyond the last control are not written.
        const DialogLayoutEntry entry =
            i < dialog.layout.entries.size() ? dialog.layout.entries[i] : DialogLayoutEntry{};
        // Each group brings its own leading comma, so the list has no stray one at the end, even
        // for a dialog without controls.
        script += ",\n    " + std::to_string(entry.moveX) + ", " + std::to_string(entry.moveY) +
                  ", " + std::to_string(entry.growX) + ", " + std::to_string(entry.growY);
    }
    return script + "\nEND\n\n";
}

std::string VersionValue(const char* key, const WCHAR* value) {
    return std::string("            VALUE \"") + key + "\", " + Quoted(value) + "\n";
}

std::string Version(const VersionStrings& strings) {
    const VersionNumber& v = kProgramVersion;
    const std::string number = std::to_string(v.major) + ", " + std::to_string(v.minor) + ", " +
                               std::to_string(v.patch) + ", " + std::to_string(v.build);
    const std::string dotted = std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                               std::to_string(v.patch) + "." + std::to_string(v.build);
    const std::u16string dottedWide(dotted.begin(), dotted.end());
    char table[16];
    // The block's name is the language and the code page as four hex digits each: 0x0411 and 1200,
    // which is 0x04B0, make 041104B0.
    std::snprintf(table, sizeof table, "%04X%04X", kVersionLanguage, kVersionCodePage);
    std::string script = std::to_string(kVersionResourceId) + " VERSIONINFO\n";
    script += "FILEVERSION " + number + "\nPRODUCTVERSION " + number + "\n";
    script += "FILEFLAGSMASK 0x3FL\nFILEFLAGS 0x0L\n";
    script +=
        "FILEOS " + Hex(kVosNtWindows32) + "L\nFILETYPE " + Hex(kVftApp) + "L\nFILESUBTYPE 0x0L\n";
    script += "BEGIN\n    BLOCK \"StringFileInfo\"\n    BEGIN\n";
    script += std::string("        BLOCK \"") + table + "\"\n        BEGIN\n";
    script += VersionValue("CompanyName", strings.companyName);
    script += VersionValue("FileDescription", strings.fileDescription);
    script += VersionValue("FileVersion", dottedWide.c_str());
    script += VersionValue("InternalName", strings.internalName);
    script += VersionValue("LegalCopyright", strings.legalCopyright);
    script += VersionValue("OriginalFilename", strings.originalFilename);
    script += VersionValue("ProductName", strings.productName);
    script += VersionValue("ProductVersion", dottedWide.c_str());
    script += "        END\n    END\n";
    script += "    BLOCK \"VarFileInfo\"\n    BEGIN\n";
    // Readers use this pair to find the string block, so it has to name the same language and code
    // page as the block's key; both are made from the same constants.
    script += "        VALUE \"Translation\", " + Hex(kVersionLanguage) + ", " +
              std::to_string(kVersionCodePage) + "\n";
    script += "    END\nEND\n\n";
    return script;
}

}  // namespace

// Returns the whole script as text and opens no file: the icon and manifest paths are only written
// into it. The pointers in resources.dialogs must not be null.
std::string WriteResourceScript(const ResourceModule& resources, const VersionStrings& version,
                                const ResourceFiles& files) {
    std::string script = "// Generated from the program's resource tables; edit those instead.\n\n";
    script += Language(resources.language) + "\n";
    for (const DialogTemplate* dialog : resources.dialogs) {
        script += Dialog(*dialog);
        // A dialog with no entries gets no resizing record at all, rather than one filled with
        // zeros.
        if (!dialog->layout.entries.empty()) script += Layout(*dialog);
    }
    script += "STRINGTABLE\nBEGIN\n";
    for (const StringResource& string : resources.strings) {
        script += "    " + std::to_string(string.id) + ", " + Quoted(string.text) + "\n";
    }
    script += "END\n\n";
    // Each icon identifier refers to the same icon file.
    for (const IconResource& icon : resources.icons) {
        script += std::to_string(icon.id) + " ICON " + FileName(files.icon) + "\n\n";
    }
    script += Version(version);
    // Comes after everything in the program's language, because from here on resources are filed
    // under the manifest's. Anything added below would get that language too.
    script += Language(kLangManifest);
    // A resource type without a keyword is written as its number, so the line reads 1 24 and then
    // the quoted path.
    script += std::to_string(kManifestResourceId) + " " + std::to_string(kManifestResourceType) +
              " " + FileName(files.manifest) + "\n";
    return script;
}
