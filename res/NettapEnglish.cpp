// Nettap's English resources.

#include "NettapMaster.h"
#include "ResourceSets.h"

namespace {

constexpr auto kMasterControls = InLanguage(nettap_master::kControls, Language::English);
constexpr DialogTemplate kMasterDialog =
    MasterDialog(u"Modbus/TCP Master Sample Program", nettap_master::kHeight, kMasterControls,
                 nettap_master::kLayout);

constexpr auto kAboutControls = AboutBoxControls(u"Nettap\u3001Version 1.0", u"Modbus/TCP master");
constexpr DialogTemplate kAboutBox = AboutBox(u"About Nettap", kAboutControls);

// Addresses can stand in a constexpr array only because both templates have static storage.
constexpr const DialogTemplate* kDialogs[] = {&kMasterDialog, &kAboutBox};
constexpr StringResource kStrings[] = {{IDS_ABOUTBOX, u"&About Nettap..."}};
constexpr IconResource kIcons[] = {kMainFrameIcon};

}  // namespace

// The set is a constant, so repeated calls return the same object.
const ResourceModule& NettapEnglishResources() {
    static constexpr ResourceModule resources{kLangEnglish, kDialogs, kStrings, kIcons};
    return resources;
}
