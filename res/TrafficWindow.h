/*
 * Builds a resizable dialog template at compile time from constant tables. kControls gives each
 * control its place and English text, with a Japanese text beside it where there is one; the rows
 * without one show a library function's name or have no fixed text. kLayout is made from that
 * table and names controls by ID, and Dialog joins it to a caption and a list of controls. kWords
 * stays outside the template and pairs string IDs with their two texts. A new control changes the
 * count in the static_assert, and needs a row in kLayout unless it keeps its place and size.
 */
#pragma once

// The traffic and values window in both languages, in template order (which is also the tab
// order, top to bottom): the last call's diagnosis, the two timeouts with their setters and their
// Return Code row, the traffic list with its Clear button, and the values of the last read under
// their heading, with the choice of the wider value they show; its resizing record, in which the
// traffic list and the values share the window's growth; and the words its rows, headings and
// values are written in.

#include <iterator>

#include "CommonResources.h"

namespace traffic_window {

using namespace rc;

// clang-format off
inline constexpr BilingualControl kControls[] = {
    {LText(u"Diagnosis:", {7, 9, 86, 8}), u"診断:", {}},
    {EditText(IDC_EDIT_DIAGNOSIS, {96, 7, 347, 12})},
    {LText(u"Response timeout, s:", {7, 26, 86, 8}), u"応答タイムアウト 秒:", {}},
    {EditText(IDC_EDIT_RESPONSE_SEC, {96, 24, 40, 12})},
    {LText(u"Response, microseconds:", {142, 26, 90, 8}), u"応答 マイクロ秒:", {}},
    {EditText(IDC_EDIT_RESPONSE_USEC, {234, 24, 40, 12})},
    {PushButton(u"modbus_set_response_timeout", IDC_BTN_SET_RESPONSE_TIMEOUT, {282, 23, 110, 14})},
    {LText(u"Byte timeout, s:", {7, 43, 86, 8}), u"バイト間タイムアウト 秒:", {}},
    {EditText(IDC_EDIT_BYTE_SEC, {96, 41, 40, 12})},
    {LText(u"Byte, microseconds:", {142, 43, 90, 8}), u"バイト間 マイクロ秒:", {}},
    {EditText(IDC_EDIT_BYTE_USEC, {234, 41, 40, 12})},
    {PushButton(u"modbus_set_byte_timeout", IDC_BTN_SET_BYTE_TIMEOUT, {282, 40, 110, 14})},
    {LText(u"Return Code:", {7, 60, 86, 8}), u"戻り値:", {}},
    {EditText(IDC_EDIT_TIMEOUT_RETURN, {96, 58, 296, 12})},
    {LText(u"Traffic:", {7, 79, 40, 8}), u"通信ログ:", {}},
    {ListView(IDC_LIST_TRAFFIC, {50, 77, 393, 92})},
    {PushButton(u"Clear", IDC_BTN_CLEAR_TRAFFIC, {7, 93, 40, 14}), u"クリア", {}},
    {PushButton(u"Copy as C program", IDC_BTN_COPY_PROGRAM, {50, 173, 90, 14}), u"C プログラムとしてコピー", {}},
    {PushButton(u"Copy as mbpoll commands", IDC_BTN_COPY_MBPOLL, {144, 173, 110, 14}), u"mbpoll コマンドとしてコピー", {}},
    {PushButton(u"Save...", IDC_BTN_SAVE_TRAFFIC, {258, 173, 50, 14}), u"保存...", {}},
    {{ControlKind::LText, IDC_STATIC_VALUES_HEADING, u"", {50, 196, 393, 8}, kLTextStyle | SS_NOPREFIX}},
    {LText(u"Value type:", {50, 212, 44, 8}), u"値の型:", {}},
    {DropDownList(IDC_COMBO_VALUES_TYPE, {96, 210, 60, 80})},
    {LText(u"Word order:", {164, 212, 44, 8}), u"ワード順:", {}},
    {DropDownList(IDC_COMBO_VALUES_ORDER, {210, 210, 50, 60})},
    {LText(u"Values:", {7, 228, 40, 8}), u"値:", {}},
    {ListView(IDC_LIST_VALUES, {50, 226, 393, 80})},
    {LText(u"Repeat, interval ms:", {7, 316, 86, 8}), u"繰り返し 間隔 ミリ秒:", {}},
    {EditText(IDC_EDIT_REPEAT_INTERVAL, {96, 314, 40, 12})},
    {LText(u"Count:", {142, 316, 40, 8}), u"回数:", {}},
    {EditText(IDC_EDIT_REPEAT_COUNT, {186, 314, 40, 12})},
    {PushButton(u"Start", IDC_BTN_REPEAT_START, {234, 313, 50, 14}), u"開始", {}},
    {PushButton(u"Stop", IDC_BTN_REPEAT_STOP, {290, 313, 50, 14}), u"停止", {}},
    {LText(u"Timeout sweep, ms:", {7, 333, 86, 8}), u"タイムアウト掃引 ミリ秒:", {}},
    {EditText(IDC_EDIT_SWEEP_FROM, {96, 331, 40, 12})},
    {LText(u"to:", {142, 333, 20, 8}), u"まで:", {}},
    {EditText(IDC_EDIT_SWEEP_TO, {164, 331, 40, 12})},
    {LText(u"step:", {210, 333, 24, 8}), u"刻み:", {}},
    {EditText(IDC_EDIT_SWEEP_STEP, {236, 331, 36, 12})},
    {LText(u"calls each:", {278, 333, 44, 8}), u"各回数:", {}},
    {EditText(IDC_EDIT_SWEEP_CALLS, {324, 331, 30, 12})},
    {PushButton(u"Sweep", IDC_BTN_SWEEP_START, {360, 330, 50, 14}), u"掃引", {}},
    {LText(u"Repeat status:", {7, 350, 86, 8}), u"繰り返しの状態:", {}},
    {EditText(IDC_EDIT_REPEAT_STATUS, {96, 348, 347, 12})},
    {LText(u"Statistics:", {7, 367, 40, 8}), u"統計:", {}},
    {MultilineText(IDC_EDIT_REPEAT_STATISTICS, {50, 365, 393, 62})},
};
// clang-format on
static_assert(std::size(kControls) == 46);

// The traffic list and the values share the window's growth; the buttons under the list, the
// values' heading, choices and labels go down with them; the diagnosis line grows with the
// window's width; the repeat's rows stay at the bottom.
inline constexpr DialogLayoutEntry kAtTheBottom{0, 100, 0, 0};
// Each record gives the share of the window's growth, in percent, that moves a control right and
// down, then widens and heightens it. If the window grows 100 units taller, the traffic list ends
// at 219 instead of 169 and the copy buttons move from 173 to 223. The values list moves from 226
// to 276 and grows from 80 to 130, so it ends at 406, still 8 above the repeat row, now at 414.
// Where a second record follows, the control has a text label just before it in kControls; labels
// carry no ID to be named by, and this record moves them.
inline constexpr auto kLayout =
    ResizingById(kControls, {{IDC_EDIT_DIAGNOSIS, {0, 0, 100, 0}},
                             {IDC_LIST_TRAFFIC, {0, 0, 100, 50}},
                             {IDC_BTN_COPY_PROGRAM, {0, 50, 0, 0}},
                             {IDC_BTN_COPY_MBPOLL, {0, 50, 0, 0}},
                             {IDC_BTN_SAVE_TRAFFIC, {0, 50, 0, 0}},
                             {IDC_STATIC_VALUES_HEADING, {0, 50, 100, 0}},
                             {IDC_COMBO_VALUES_TYPE, {0, 50, 0, 0}, {0, 50, 0, 0}},
                             {IDC_COMBO_VALUES_ORDER, {0, 50, 0, 0}, {0, 50, 0, 0}},
                             {IDC_LIST_VALUES, {0, 50, 100, 50}, {0, 50, 0, 0}},
                             {IDC_EDIT_REPEAT_INTERVAL, kAtTheBottom, kAtTheBottom},
                             {IDC_EDIT_REPEAT_COUNT, kAtTheBottom, kAtTheBottom},
                             {IDC_BTN_REPEAT_START, kAtTheBottom},
                             {IDC_BTN_REPEAT_STOP, kAtTheBottom},
                             {IDC_EDIT_SWEEP_FROM, kAtTheBottom, kAtTheBottom},
                             {IDC_EDIT_SWEEP_TO, kAtTheBottom, kAtTheBottom},
                             {IDC_EDIT_SWEEP_STEP, kAtTheBottom, kAtTheBottom},
                             {IDC_EDIT_SWEEP_CALLS, kAtTheBottom, kAtTheBottom},
                             {IDC_BTN_SWEEP_START, kAtTheBottom},
                             {IDC_EDIT_REPEAT_STATUS, {0, 100, 100, 0}, kAtTheBottom},
                             {IDC_EDIT_REPEAT_STATISTICS, {0, 100, 100, 0}, kAtTheBottom}});

// clang-format off
inline constexpr BilingualString kWords[] = {
    {IDS_WORD_ONE_REGISTER, u"register", u"レジスタ"},
    {IDS_WORD_ONE_BIT, u"bit", u"ビット"},
    {IDS_WORD_NOT_READ, u"not read", u"読み取り失敗"},
    {IDS_WORD_REFERENCE_HEADER, u"Reference", u"参照番号"},
    {IDS_WORD_HEX_HEADER, u"Hexadecimal", u"16 進数"},
    {IDS_WORD_UNSIGNED_HEADER, u"Unsigned", u"符号なし"},
    {IDS_WORD_SIGNED_HEADER, u"Signed", u"符号付き"},
    {IDS_WORD_BINARY_HEADER, u"Binary", u"2 進数"},
    {IDS_WORD_ASCII_HEADER, u"ASCII", u"ASCII 文字"},
    {IDS_WORD_TIME_HEADER, u"Time", u"時刻"},
    {IDS_WORD_FUNCTION_HEADER, u"Function", u"関数"},
    {IDS_WORD_ARGUMENTS_HEADER, u"Arguments", u"引数"},
    {IDS_WORD_DURATION_HEADER, u"Duration", u"所要時間"},
    {IDS_WORD_STATUS_HEADER, u"Status", u"戻り値"},
    {IDS_WORD_DECODED_HEADER, u"Decoded", u"解読"},
    {IDS_WORD_REQUEST_HEADER, u"Request", u"要求"},
    {IDS_WORD_RESPONSE_HEADER, u"Response", u"応答"},
    {IDS_WORD_COILS, u"Coils", u"コイル"},
    {IDS_WORD_DISCRETE_INPUTS, u"Discrete inputs", u"ディスクリート入力"},
    {IDS_WORD_INPUT_REGISTERS, u"Input registers", u"入力レジスタ"},
    {IDS_WORD_HOLDING_REGISTERS, u"Holding registers", u"保持レジスタ"},
    {IDS_WORD_PDU_ADDRESS, u"PDU address", u"PDU アドレス"},
    {IDS_WORD_REFERENCE, u"reference", u"参照番号"},
    {IDS_WORD_REGISTERS, u"registers", u"レジスタ"},
    {IDS_WORD_BITS, u"bits", u"ビット"},
    {IDS_WORD_UNIT, u"unit", u"ユニット"},
    {IDS_WORD_ADDRESS, u"address", u"アドレス"},
    {IDS_WORD_QUANTITY, u"quantity", u"個数"},
    {IDS_WORD_VALUE, u"value", u"値"},
    {IDS_WORD_EXCEPTION, u"exception", u"例外"},
    {IDS_WORD_NOT_SENT, u"not sent", u"未送信"},
    {IDS_WORD_REPLY, u"reply", u"応答"},
    {IDS_WORD_TRANSACTION, u"transaction", u"トランザクション"},
    {IDS_WORD_NOT_A_FRAME, u"not a whole frame", u"完全なフレームではない"},
    {IDS_WORD_BAD_CRC, u"bad CRC", u"CRC 不一致"},
};
// clang-format on

inline constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT;

// The caption and the controls come from the caller because they depend on the language; the ID,
// size, style, font and layout are the same for both. The controls must match kControls one for
// one and in the same order, since kLayout was worked out from that table and not from this
// argument. A list with a control left out or moved would no longer fit the layout joined to it
// here.
constexpr DialogTemplate Dialog(const WCHAR* caption, std::span<const DialogControl> controls) {
    // The size leaves a margin around the controls: the widest end at 50 + 393 = 443 of 450, and
    // the statistics box ends at 365 + 62 = 427 of 433. A row added at the bottom therefore needs
    // a taller window as well. WS_THICKFRAME in kStyle gives the window the border it is resized
    // by; without it the user could not drag the window larger and the layout would have no growth
    // to share out.
    return {IDD_TRAFFIC_DIALOG, caption,  {0, 0, 450, 433}, kStyle, 0,
            kDialogFont,        controls, {0, kLayout}};
}

}  // namespace traffic_window
