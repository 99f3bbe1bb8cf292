// The four resource sets: one program's master template in one language, its About box, its
// About item, the traffic window with its item, its words and its diagnoses' sentences, the
// program's window of further calls with its item, and the program icon. Only the texts tell the
// sets apart.

#include "ResourceSets.h"

#include <algorithm>

#include "DiagnosisSentences.h"
#include "LinetapMaster.h"
#include "MoreCallsWindow.h"
#include "NettapMaster.h"
#include "RepeatStrings.h"
#include "TrafficWindow.h"

namespace {

// What sets one resource set apart from the other of the same program. Resources takes an object
// of this type by reference as a template argument, so each one must be a constexpr variable with
// static storage.
struct BuildTexts {
    // Chooses the texts, while languageId labels the finished module; the two must name the same
    // language.
    Language language;
    WORD languageId;
    const WCHAR* caption;
    const WCHAR* aboutCaption;
    // Shown with SS_NOPREFIX, so an ampersand here would appear as it stands; in aboutSecondLine
    // it would underline the next letter instead.
    const WCHAR* nameAndVersion;
    const WCHAR* aboutSecondLine;
    const WCHAR* aboutItem;
    const WCHAR* programName;  // the same in both languages, as the copied traffic names it
};

// The values follow the members' order. The six texts have one type, so two of them swapped would
// still compile and show up only in the windows.
constexpr BuildTexts kNettapEnglish{Language::English,
                                    kLangEnglish,
                                    u"Modbus/TCP Master Sample Program",
                                    u"About Nettap",
                                    u"Nettap\u3001Version 1.0",
                                    u"Modbus/TCP master",
                                    u"&About Nettap...",
                                    u"Nettap"};
// Japanese menu texts carry their access key in brackets at the end: (&A) answers to the same key
// as the English &About.
constexpr BuildTexts kNettapJapanese{Language::Japanese,
                                     kLangJapanese,
                                     u"Modbus/TCPマスタ 通信サンプルプログラム",
                                     u"Nettap について",
                                     u"Nettap、バージョン 1.0",
                                     u"Modbus/TCP マスタ",
                                     u"Nettapについて(&A)...",
                                     u"Nettap"};
constexpr BuildTexts kLinetapEnglish{Language::English,
                                     kLangEnglish,
                                     u"Modbus/RTU Master Sample Program",
                                     u"About Linetap",
                                     u"Linetap Version 1.0",
                                     u"Modbus/RTU master",
                                     u"&About Linetap...",
                                     u"Linetap"};
constexpr BuildTexts kLinetapJapanese{Language::Japanese,
                                      kLangJapanese,
                                      u"Modbus/RTUマスタ 通信サンプルプログラム",
                                      u"Linetap について",
                                      u"Linetap、バージョン 1.0",
                                      u"Modbus/RTU マスタ",
                                      u"Linetapについて(&A)...",
                                      u"Linetap"};

// A window beside the master window: its caption and its window-menu item, which differ by
// language only.
struct WindowTexts {
    const WCHAR* caption;
    // The ampersand marks the access key. Traffic uses T, further calls O and About A in both
    // languages; a key used twice in one menu would only move between the items.
    const WCHAR* item;
};

// Being constexpr, it can initialise the static constants in Resources. Any value other than
// English gives the Japanese texts.
constexpr WindowTexts TrafficTextsIn(Language language) {
    return language == Language::English
               ? WindowTexts{u"Traffic and values", u"&Traffic and values..."}
               : WindowTexts{u"通信ログと値", u"通信ログと値(&T)..."};
}

constexpr WindowTexts MoreCallsTextsIn(Language language) {
    return language == Language::English
               ? WindowTexts{u"More calls", u"M&ore calls..."}
               : WindowTexts{u"その他の呼び出し", u"その他の呼び出し(&O)..."};
}

// One string table of two parts.
template <std::size_t N, std::size_t M>
constexpr std::array<StringResource, N + M> Joined(const std::array<StringResource, N>& first,
                                                   const std::array<StringResource, M>& second) {
    // The entries are neither sorted nor merged, so the two parts must not share a string ID.
    std::array<StringResource, N + M> strings{};
    std::copy(first.begin(), first.end(), strings.begin());
    std::copy(second.begin(), second.end(), strings.begin() + N);
    return strings;
}

// The inputs are template parameters because a function's ordinary parameters are not constant
// expressions, and could neither size the arrays below nor feed the static_asserts. Each different
// list of arguments gives a separate function with its own static data, hence one module per set.
template <const auto& kRows, const auto& kLayout, short kHeight, const auto& kMoreCallsRows,
          short kMoreCallsHeight, const BuildTexts& kTexts>
const ResourceModule& Resources() {
    // Static, as are all the tables below: the templates and the module refer to them by view or
    // pointer, and the returned reference must stay valid after the call.
    static constexpr auto kMasterControls = InLanguage(kRows, kTexts.language);
    static_assert(rc::ControlIdsDistinct(kMasterControls), "a master control ID is repeated");
    // One layout serves both languages, because InLanguage keeps the number and order of the rows.
    static constexpr DialogTemplate kMasterDialog =
        MasterDialog(kTexts.caption, kHeight, kMasterControls, kLayout);

    static constexpr auto kAboutControls =
        AboutBoxControls(kTexts.nameAndVersion, kTexts.aboutSecondLine);
    static_assert(rc::ControlIdsDistinct(kAboutControls), "an About box control ID is repeated");
    static constexpr DialogTemplate kAboutBox = AboutBox(kTexts.aboutCaption, kAboutControls);

    // These rows are the same for both programs; only the language changes the result.
    static constexpr auto kTrafficControls = InLanguage(traffic_window::kControls, kTexts.language);
    static_assert(rc::ControlIdsDistinct(kTrafficControls), "a traffic window ID is repeated");
    static constexpr WindowTexts kTraffic = TrafficTextsIn(kTexts.language);
    static constexpr DialogTemplate kTrafficDialog =
        traffic_window::Dialog(kTraffic.caption, kTrafficControls);

    // The rows and kMoreCallsHeight arrive separately and must come from the same program: 412
    // goes with Nettap's rows, 444 with Linetap's.
    static constexpr auto kMoreCallsControls = InLanguage(kMoreCallsRows, kTexts.language);
    static_assert(rc::ControlIdsDistinct(kMoreCallsControls),
                  "an ID of the window of further calls is repeated");
    static constexpr WindowTexts kMoreCalls = MoreCallsTextsIn(kTexts.language);
    static constexpr DialogTemplate kMoreCallsDialog =
        more_calls_window::Dialog(kMoreCalls.caption, kMoreCallsHeight, kMoreCallsControls);

    static constexpr const DialogTemplate* kDialogs[] = {&kMasterDialog, &kAboutBox,
                                                         &kTrafficDialog, &kMoreCallsDialog};
    // Joined takes two tables at a time, hence the nesting; the array's size follows from the
    // parts. The 4 must match the entries listed: a fifth would not compile, and a missing one
    // would leave a zeroed entry with ID 0 and no text.
    static constexpr auto kStrings =
        Joined(Joined(std::array<StringResource, 4>{{{IDS_ABOUTBOX, kTexts.aboutItem},
                                                     {IDS_TRAFFIC, kTraffic.item},
                                                     {IDS_MORE_CALLS, kMoreCalls.item},
                                                     {IDS_PROGRAM_NAME, kTexts.programName}}},
                      InLanguage(traffic_window::kWords, kTexts.language)),
               Joined(Joined(InLanguage(diagnosis_sentences::kHeading, kTexts.language),
                             InLanguage(diagnosis_sentences::kStrings, kTexts.language)),
                      InLanguage(repeat_strings::kWords, kTexts.language)));
    static constexpr IconResource kIcons[] = {kMainFrameIcon};
    // Built at compile time, so it is ready before any code runs, and repeated calls return the
    // same object.
    static constexpr ResourceModule kResources{kTexts.languageId, kDialogs, kStrings, kIcons};
    return kResources;
}

}  // namespace

// Controls, layout and height must all come from nettap_master, as they describe one dialog.
const ResourceModule& NettapEnglishResources() {
    return Resources<nettap_master::kControls, nettap_master::kLayout, nettap_master::kHeight,
                     more_calls_window::kNettapControls, more_calls_window::kNettapHeight,
                     kNettapEnglish>();
}

// Differs from the English set in the last argument alone, which brings both the language and the
// texts.
const ResourceModule& NettapJapaneseResources() {
    return Resources<nettap_master::kControls, nettap_master::kLayout, nettap_master::kHeight,
                     more_calls_window::kNettapControls, more_calls_window::kNettapHeight,
                     kNettapJapanese>();
}

// Linetap passes its own rows and heights for both the master dialog and the window of further
// calls.
const ResourceModule& LinetapEnglishResources() {
    return Resources<linetap_master::kControls, linetap_master::kLayout, linetap_master::kHeight,
                     more_calls_window::kLinetapControls, more_calls_window::kLinetapHeight,
                     kLinetapEnglish>();
}

const ResourceModule& LinetapJapaneseResources() {
    return Resources<linetap_master::kControls, linetap_master::kLayout, linetap_master::kHeight,
                     more_calls_window::kLinetapControls, more_calls_window::kLinetapHeight,
                     kLinetapJapanese>();
}
