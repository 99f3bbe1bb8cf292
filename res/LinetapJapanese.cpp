// Linetap's Japanese resources.

#include "LinetapMaster.h"
#include "ResourceSets.h"

namespace {

// Rows lacking a Japanese text or place fall back to the English one, so the modbus_ buttons read
// the same in both languages.
constexpr auto kMasterControls = InLanguage(linetap_master::kControls, Language::Japanese);
constexpr DialogTemplate kMasterDialog =
    MasterDialog(u"Modbus/RTUマスタ 通信サンプルプログラム", linetap_master::kHeight,
                 kMasterControls, linetap_master::kLayout);

constexpr auto kAboutControls = AboutBoxControls(u"Linetap、バージョン 1.0", u"Modbus/RTU マスタ");
constexpr DialogTemplate kAboutBox = AboutBox(u"Linetap について", kAboutControls);

constexpr const DialogTemplate* kDialogs[] = {&kMasterDialog, &kAboutBox};
// The ampersand makes A the item's access key; the Latin letter in brackets gives Japanese text a
// key that can be typed.
constexpr StringResource kStrings[] = {{IDS_ABOUTBOX, u"Linetapについて(&A)..."}};
constexpr IconResource kIcons[] = {kMainFrameIcon};

}  // namespace

const ResourceModule& LinetapJapaneseResources() {
    static constexpr ResourceModule resources{kLangJapanese, kDialogs, kStrings, kIcons};
    return resources;
}
