// The four resource sets side by side: every text whole in the dialog font, the two languages
// of each program alike but for their texts and some label places, each build's own texts, the
// traffic window's words in both languages, and the window of further calls laid out for a
// reader.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "app/TrafficWordsLoader.h"
#include "core/ValuesTable.h"
#include "platform/ui/linux/DialogWindow.h"
#include "platform/ui/linux/GroupBoxFrame.h"
#include "res/DiagnosisSentences.h"
#include "res/RepeatStrings.h"
#include "res/ResourceSets.h"
#include "res/TrafficWindow.h"
#include "res/resource.h"

namespace {

struct ResourceSet {
    const char* name;
    const ResourceModule& (*resources)();
};

const ResourceSet kSets[] = {{"NettapEnglish", NettapEnglishResources},
                             {"NettapJapanese", NettapJapaneseResources},
                             {"LinetapEnglish", LinetapEnglishResources},
                             {"LinetapJapanese", LinetapJapaneseResources}};

// Throws for an ID the set does not have, so callers can use the result without a check and a
// missing template fails the test.
const DialogTemplate& Template(const ResourceModule& resources, UINT id) {
    for (const DialogTemplate* dialog : resources.dialogs) {
        if (dialog->id == id) return *dialog;
    }
    throw std::logic_error("no such template");
}

// The windows here are built to be measured, so the messages they deliver are answered with 0 and
// go no further.
class NoHost final : public DialogWindowHost {
public:
    LRESULT Deliver(UINT, WPARAM, LPARAM) override { return 0; }
};

// How much of a control's width its text may take.
int TextRoom(QWidget* control) {
    // A button's frame and margins are not room for text, so the style is asked for the contents
    // rectangle. Other controls offer their full width.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        // Copies the button's size, state and font into the option, from which the style computes
        // the rectangle.
        option.initFrom(button);
        option.text = button->text();
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    return control->width();
}

int TextWidth(QWidget* control) {
    if (auto* frame = qobject_cast<GroupBoxFrame*>(control)) {
        // right() is the last pixel column inside the rectangle, so one is added to get a width
        // from the frame's left edge: a title ending in column 59 takes 60.
        return frame->TitleRect().right() + 1;  // the title's indent and margins included
    }
    // Apart from frames, the control must be a push button or a label; the caller passes just the
    // controls that have a text in the template.
    const QString text = qobject_cast<QPushButton*>(control) != nullptr
                             ? qobject_cast<QPushButton*>(control)->text()
                             : qobject_cast<QLabel*>(control)->text();
    // Measures the string as it stands, so an ampersand that marks a mnemonic counts as a
    // character and the result errs on the wide side.
    return control->fontMetrics().horizontalAdvance(text);
}

class EveryText : public testing::TestWithParam<ResourceSet> {};

TEST_P(EveryText, FitsItsRectangleInTheDialogFont) {
    NoHost host;
    for (UINT id : {IDD_MASTER_DIALOG, IDD_ABOUTBOX, IDD_TRAFFIC_DIALOG, IDD_MORE_CALLS_DIALOG}) {
        const DialogTemplate& dialog = Template(GetParam().resources(), id);
        DialogWindow window(host, dialog, nullptr);
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            const DialogControl& control = dialog.controls[i];
            if (control.text == nullptr) continue;
            QWidget* widget = window.ControlAt(i);
            EXPECT_LE(TextWidth(widget), TextRoom(widget))
                << QString::fromUtf16(control.text).toStdString() << " in template " << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryText, testing::ValuesIn(kSets),
                         [](const auto& info) { return info.param.name; });

TEST(TheTwoLanguages, HaveTheSameControlsAndDifferOnlyInTextsAndLabelPlaces) {
    const std::pair<const ResourceModule&, const ResourceModule&> programs[] = {
        {NettapEnglishResources(), NettapJapaneseResources()},
        {LinetapEnglishResources(), LinetapJapaneseResources()}};
    for (const auto& [english, japanese] : programs) {
        for (UINT id : {IDD_MASTER_DIALOG, IDD_TRAFFIC_DIALOG, IDD_MORE_CALLS_DIALOG}) {
            const DialogTemplate& en = Template(english, id);
            const DialogTemplate& ja = Template(japanese, id);
            SCOPED_TRACE(QString::fromUtf16(en.caption).toStdString());
            EXPECT_NE(std::u16string(en.caption), ja.caption);
            EXPECT_EQ(en.style, ja.style);
            EXPECT_EQ(en.exStyle, ja.exStyle);
            EXPECT_EQ(en.rect.cy, ja.rect.cy);
            ASSERT_EQ(en.controls.size(), ja.controls.size());
            for (std::size_t i = 0; i < en.controls.size(); ++i) {
                const DialogControl& a = en.controls[i];
                const DialogControl& b = ja.controls[i];
                SCOPED_TRACE(i + 1);
                EXPECT_EQ(a.kind, b.kind);
                EXPECT_EQ(a.id, b.id);
                EXPECT_EQ(a.style, b.style);
                EXPECT_EQ(a.exStyle, b.exStyle);
                if (a.kind == ControlKind::LText)
                    continue;  // their texts, places and widths differ
                // Buttons are named after the library function they call, the same in both
                // languages; those named in words are the traffic list's Clear, its copies and
                // Save, and the repeat's. The window of further calls titles its frames in words
                // too.
                const bool framesInWords =
                    id == IDD_MORE_CALLS_DIALOG && a.kind == ControlKind::GroupBox;
                const bool namedInWords =
                    a.id == IDC_BTN_CLEAR_TRAFFIC || a.id == IDC_BTN_COPY_PROGRAM ||
                    a.id == IDC_BTN_COPY_MBPOLL || a.id == IDC_BTN_SAVE_TRAFFIC ||
                    a.id == IDC_BTN_REPEAT_START || a.id == IDC_BTN_REPEAT_STOP ||
                    a.id == IDC_BTN_SWEEP_START;
                if (a.text != nullptr && !namedInWords && !framesInWords) {
                    EXPECT_EQ(std::u16string(a.text), b.text);
                }
                // Only Nettap's IP address control moves: x 54 in English, 49 in Japanese.
                const bool ipAddress = a.kind == ControlKind::NetAddress && a.rect.x == 54;
                EXPECT_EQ(b.rect.x, ipAddress ? 49 : a.rect.x);
                EXPECT_EQ(std::tie(a.rect.y, a.rect.cx, a.rect.cy),
                          std::tie(b.rect.y, b.rect.cx, b.rect.cy));
            }
        }
    }
}

struct BuildTexts {
    const char* name;
    const ResourceModule& (*resources)();
    WORD language;
    std::u16string caption, aboutCaption, nameAndVersion, aboutItem, trafficCaption, trafficItem,
        moreCallsCaption, moreCallsItem;
};

// The letter after the menu text's "&", as the menu takes it: in capitals.
char16_t MnemonicOf(const std::u16string& text) {
    const std::size_t at = text.find(u'&');
    if (at == std::u16string::npos || at + 1 == text.size()) return 0;
    const char16_t letter = text[at + 1];
    return letter >= u'a' && letter <= u'z' ? static_cast<char16_t>(letter - u'a' + u'A') : letter;
}

class EachBuild : public testing::TestWithParam<BuildTexts> {};

TEST_P(EachBuild, HasItsOwnCaptionAboutBoxAndAboutItem) {
    const BuildTexts& build = GetParam();
    const ResourceModule& resources = build.resources();
    EXPECT_EQ(resources.language, build.language);
    EXPECT_EQ(Template(resources, IDD_MASTER_DIALOG).caption, build.caption);
    const DialogTemplate& about = Template(resources, IDD_ABOUTBOX);
    EXPECT_EQ(about.caption, build.aboutCaption);
    EXPECT_EQ(about.controls[1].text, build.nameAndVersion);
    ASSERT_EQ(resources.strings.size(),
              4u + std::size(traffic_window::kWords) + std::size(diagnosis_sentences::kHeading) +
                  diagnosis_sentences::kCount + std::size(repeat_strings::kWords));
    EXPECT_EQ(resources.strings[0].id, IDS_ABOUTBOX);
    EXPECT_EQ(resources.strings[0].text, build.aboutItem);
    EXPECT_NE(build.aboutItem.find(u"&A"), std::u16string::npos);    // the mnemonic A
    EXPECT_NE(build.trafficItem.find(u"&T"), std::u16string::npos);  // and T
    EXPECT_EQ(resources.strings[1].id, IDS_TRAFFIC);
    EXPECT_EQ(resources.strings[1].text, build.trafficItem);
    EXPECT_EQ(Template(resources, IDD_TRAFFIC_DIALOG).caption, build.trafficCaption);
    EXPECT_EQ(resources.strings[2].id, IDS_MORE_CALLS);
    EXPECT_EQ(resources.strings[2].text, build.moreCallsItem);
    EXPECT_EQ(MnemonicOf(build.moreCallsItem), u'O');
    EXPECT_EQ(Template(resources, IDD_MORE_CALLS_DIALOG).caption, build.moreCallsCaption);
    EXPECT_EQ(resources.strings[3].id, IDS_PROGRAM_NAME);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EachBuild,
    testing::Values(
        BuildTexts{"NettapEnglish", NettapEnglishResources, kLangEnglish,
                   u"Modbus/TCP Master Sample Program", u"About Nettap", u"Nettap\u3001Version 1.0",
                   u"&About Nettap...", u"Traffic and values", u"&Traffic and values...",
                   u"More calls", u"M&ore calls..."},
        BuildTexts{"NettapJapanese", NettapJapaneseResources, kLangJapanese,
                   u"Modbus/TCPマスタ 通信サンプルプログラム", u"Nettap について",
                   u"Nettap\u3001バージョン 1.0", u"Nettapについて(&A)...", u"通信ログと値",
                   u"通信ログと値(&T)...", u"その他の呼び出し", u"その他の呼び出し(&O)..."},
        BuildTexts{"LinetapEnglish", LinetapEnglishResources, kLangEnglish,
                   u"Modbus/RTU Master Sample Program", u"About Linetap", u"Linetap Version 1.0",
                   u"&About Linetap...", u"Traffic and values", u"&Traffic and values...",
                   u"More calls", u"M&ore calls..."},
        BuildTexts{"LinetapJapanese", LinetapJapaneseResources, kLangJapanese,
                   u"Modbus/RTUマスタ 通信サンプルプログラム", u"Linetap について",
                   u"Linetap\u3001バージョン 1.0", u"Linetapについて(&A)...", u"通信ログと値",
                   u"通信ログと値(&T)...", u"その他の呼び出し", u"その他の呼び出し(&O)..."}),
    [](const auto& info) { return info.param.name; });

// The window of further calls as a reader meets it, in every build: each field right after the
// label that names it, on its row and to its left; the tab stops top to bottom, each row left to
// right; every control but the Return Code row inside a frame, and every frame inside the window;
// each button captioned with the library function it calls.
class TheWindowOfFurtherCalls : public testing::TestWithParam<ResourceSet> {};

// The middle of a control's row: a drop-down box counts its edit part alone, as high as a field.
int RowMiddle(const DialogControl& control) {
    constexpr short kFieldHeight = 12;
    return control.rect.y +
           (control.kind == ControlKind::ComboBox ? kFieldHeight : control.rect.cy) / 2;
}

bool Holds(const DialogRect& outer, const DialogRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

TEST_P(TheWindowOfFurtherCalls, IsLaidOutForAReader) {
    const DialogTemplate& dialog = Template(GetParam().resources(), IDD_MORE_CALLS_DIALOG);
    const std::span<const DialogControl> controls = dialog.controls;
    const DialogControl* previousStop = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& control = controls[i];
        SCOPED_TRACE(testing::Message() << "control " << i + 1 << ", ID " << control.id);
        const bool field =
            control.kind == ControlKind::EditText || control.kind == ControlKind::ComboBox;
        if (field) {
            ASSERT_GT(i, 0u);
            const DialogControl& label = controls[i - 1];
            EXPECT_EQ(label.kind, ControlKind::LText);
            EXPECT_EQ(RowMiddle(label), RowMiddle(control));
            EXPECT_LE(label.rect.x + label.rect.cx, control.rect.x);
        }
        if (control.kind == ControlKind::PushButton) {
            EXPECT_TRUE(std::u16string(control.text).starts_with(u"modbus_"));
        }
        if ((control.style & WS_TABSTOP) != 0) {
            if (previousStop != nullptr) {
                EXPECT_GE(RowMiddle(control), RowMiddle(*previousStop));
                if (RowMiddle(control) == RowMiddle(*previousStop)) {
                    EXPECT_GT(control.rect.x, previousStop->rect.x);
                }
            }
            previousStop = &control;
        }
        if (control.kind == ControlKind::GroupBox) {
            EXPECT_TRUE(Holds({0, 0, dialog.rect.cx, dialog.rect.cy}, control.rect));
            continue;
        }
        const bool returnCodeRow =
            control.id == IDC_EDIT_MORE_RETURN ||
            (i + 1 < controls.size() && controls[i + 1].id == IDC_EDIT_MORE_RETURN);
        if (returnCodeRow) continue;
        const bool framed = std::ranges::any_of(controls, [&](const DialogControl& frame) {
            DialogRect row = control.rect;
            if (row.cy > 14) row.cy = 14;  // a drop-down box's list opens below its frame
            return frame.kind == ControlKind::GroupBox && Holds(frame.rect, row);
        });
        EXPECT_TRUE(framed);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TheWindowOfFurtherCalls, testing::ValuesIn(kSets),
                         [](const auto& info) { return info.param.name; });

// Gives null for an ID the set lacks; the caller asserts on that before building a string from it.
const WCHAR* StringOf(const ResourceModule& resources, UINT id) {
    for (const StringResource& string : resources.strings) {
        if (string.id == id) return string.text;
    }
    return nullptr;
}

TEST(TheTrafficWindowsWords, AreInEveryBuildInItsLanguageAndLoadWhole) {
    for (const BilingualString& word : traffic_window::kWords) {
        SCOPED_TRACE(QString::fromUtf16(word.english).toStdString());
        EXPECT_NE(std::u16string(word.english), word.japanese);  // each is translated
        for (const ResourceSet& set : kSets) {
            // The language comes from the set itself, and decides which of the word's two texts is
            // expected.
            const bool japanese = set.resources().language == kLangJapanese;
            const WCHAR* text = StringOf(set.resources(), word.id);
            ASSERT_NE(text, nullptr) << set.name;
            EXPECT_EQ(std::u16string(text), japanese ? word.japanese : word.english) << set.name;
            // Strictly less, so that a word together with its terminator takes no more than the
            // capacity.
            EXPECT_LT(std::u16string(text).size(), std::size_t{kTrafficWordCapacity}) << set.name;
        }
    }
}

// The build's words loaded as the window loads them give the values table its English heading and
// headers.
TEST(TheTrafficWindowsWords, LoadedInTheEnglishBuildGiveTheEnglishValuesTable) {
    const std::uint16_t registers[] = {0x4142};
    const ValuesTable table = RegisterValuesTable(
        {ReadTable::HoldingRegisters, 0, 1, u"10:00:00.000"}, registers, {}, LoadValuesWords());
    EXPECT_EQ(table.heading,
              u"Holding registers: PDU address 0, reference 40001, 1 register, 10:00:00.000");
    EXPECT_EQ(table.headers[0], u"Reference");
    EXPECT_EQ(table.headers[1], u"PDU address");
    EXPECT_EQ(table.rows[0][6], u"AB");
}

}  // namespace
