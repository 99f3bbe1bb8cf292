// Linetap's English resources.

#include "LinetapMaster.h"
#include "ResourceSets.h"

namespace {

// For English, InLanguage copies each row's English control unchanged and skips the Japanese
// columns.
constexpr auto kMasterControls = InLanguage(linetap_master::kControls, Language::English);
constexpr DialogTemplate kMasterDialog =
    MasterDialog(u"Modbus/RTU Master Sample Program", linetap_master::kHeight, kMasterControls,
                 linetap_master::kLayout);

// The first text is drawn with SS_NOPREFIX, so an ampersand would show as itself there, but not in
// the second.
constexpr auto kAboutControls = AboutBoxControls(u"Linetap Version 1.0", u"Modbus/RTU master");
constexpr DialogTemplate kAboutBox = AboutBox(u"About Linetap", kAboutControls);

constexpr const DialogTemplate* kDialogs[] = {&kMasterDialog, &kAboutBox};
constexpr StringResource kStrings[] = {{IDS_ABOUTBOX, u"&About Linetap..."}};
constexpr IconResource kIcons[] = {kMainFrameIcon};

}  // namespace

const ResourceModule& LinetapEnglishResources() {
    // Static, so the returned reference stays valid after the call.
    static constexpr ResourceModule resources{kLangEnglish, kDialogs, kStrings, kIcons};
    return resources;
}
