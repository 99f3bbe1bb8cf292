// Nettap's Japanese resources.

#include "NettapMaster.h"
#include "ResourceSets.h"

namespace {

// The two Japanese columns act separately: the address control has a null text, so its text is
// kept, yet it moves from x 54 to x 49.
constexpr auto kMasterControls = InLanguage(nettap_master::kControls, Language::Japanese);
constexpr DialogTemplate kMasterDialog =
    MasterDialog(u"Modbus/TCPマスタ 通信サンプルプログラム", nettap_master::kHeight,
                 kMasterControls, nettap_master::kLayout);

constexpr auto kAboutControls = AboutBoxControls(u"Nettap、バージョン 1.0", u"Modbus/TCP マスタ");
constexpr DialogTemplate kAboutBox = AboutBox(u"Nettap について", kAboutControls);

constexpr const DialogTemplate* kDialogs[] = {&kMasterDialog, &kAboutBox};
constexpr StringResource kStrings[] = {{IDS_ABOUTBOX, u"Nettapについて(&A)..."}};
constexpr IconResource kIcons[] = {kMainFrameIcon};

}  // namespace

const ResourceModule& NettapJapaneseResources() {
    // Initialised at compile time, so it can be used even while other globals are still being set
    // up.
    static constexpr ResourceModule resources{kLangJapanese, kDialogs, kStrings, kIcons};
    return resources;
}
