/*
 * Builds the controls of a dialog at compile time from rows that hold an English control and,
 * where it differs, its Japanese text. The shared rows are written once, from y 0, and
 * BelowProgramFrames appends a copy of them to each program's own rows, moved down by the height
 * those take. The joined arrays still hold both languages, so InLanguage has to pick one before
 * Dialog can wrap the controls in a template. The heights are constants written by hand beside the
 * rows, and a row added or moved must be matched there.
 */
#pragma once

// The window of further calls in both languages, one template per program, in template order
// (which is also the tab order, top to bottom, each row left to right): first the program's own
// frames (Nettap: a TCP context by host name or IPv6 address, and the unit ID; Linetap: the
// slave ID and RS-485), then the frames both programs share (FC17, FC22, FC23, a raw request, a
// typed write) and the Return Code row. Each field follows the label that names it; each button
// is captioned with the library function it calls.

#include <algorithm>
#include <array>

#include "CommonResources.h"

namespace more_calls_window {

using namespace rc;

// The two programs' own frames, from the top of the window.
// clang-format off
inline constexpr BilingualControl kNettapLink[] = {
    {GroupBox(u"TCP context by host name or IPv6 address", {7, 7, 386, 30}),
     u"ホスト名または IPv6 アドレスによる TCP コンテキスト", {}},
    {LText(u"Node:", {14, 20, 66, 8}), u"ノード:", {}},
    {EditText(IDC_EDIT_NODE, {82, 18, 100, 12})},
    {LText(u"Service:", {190, 20, 36, 8}), u"サービス:", {}},
    {EditText(IDC_EDIT_SERVICE, {228, 18, 40, 12})},
    {PushButton(u"modbus_new_tcp_pi", IDC_BTN_NEW_TCP_PI, {274, 17, 112, 14})},
    {GroupBox(u"Unit ID", {7, 39, 386, 30}), u"ユニット ID", {}},
    {LText(u"Unit ID:", {14, 52, 66, 8}), u"ユニット ID:", {}},
    {EditText(IDC_EDIT_MORE_SLAVE, {82, 50, 40, 12})},
    {PushButton(u"modbus_set_slave", IDC_BTN_MORE_SET_SLAVE, {274, 49, 112, 14})},
};
// Where the shared frames begin: the Unit ID frame ends at 39 + 30 = 69, and 2 more units leave
// the same gap as between the other frames. Too small a value would make the frames overlap.
inline constexpr short kNettapLinkHeight = 71;

inline constexpr BilingualControl kLinetapLink[] = {
    {GroupBox(u"Slave ID", {7, 7, 386, 30}), u"スレーブ ID", {}},
    {LText(u"Slave ID:", {14, 20, 66, 8}), u"スレーブ ID:", {}},
    {EditText(IDC_EDIT_MORE_SLAVE, {82, 18, 40, 12})},
    {PushButton(u"modbus_set_slave", IDC_BTN_MORE_SET_SLAVE, {274, 17, 112, 14})},
    {GroupBox(u"RS-485", {7, 39, 386, 62})},
    {LText(u"Serial mode:", {14, 52, 66, 8}), u"シリアルモード:", {}},
    {ComboBox(IDC_COMBO_SERIAL_MODE, {82, 50, 70, 60})},
    {PushButton(u"modbus_rtu_set_serial_mode", IDC_BTN_RTU_SET_SERIAL_MODE, {160, 49, 112, 14})},
    {PushButton(u"modbus_rtu_get_serial_mode", IDC_BTN_RTU_GET_SERIAL_MODE, {274, 49, 112, 14})},
    {LText(u"RTS:", {14, 68, 66, 8})},
    {ComboBox(IDC_COMBO_RTS, {82, 66, 70, 60})},
    {PushButton(u"modbus_rtu_set_rts", IDC_BTN_RTU_SET_RTS, {160, 65, 112, 14})},
    {PushButton(u"modbus_rtu_get_rts", IDC_BTN_RTU_GET_RTS, {274, 65, 112, 14})},
    {LText(u"RTS delay, µs:", {14, 84, 66, 8}), u"RTS 遅延 マイクロ秒:", {}},
    {EditText(IDC_EDIT_RTS_DELAY, {82, 82, 70, 12})},
    {PushButton(u"modbus_rtu_set_rts_delay", IDC_BTN_RTU_SET_RTS_DELAY, {160, 81, 112, 14})},
    {PushButton(u"modbus_rtu_get_rts_delay", IDC_BTN_RTU_GET_RTS_DELAY, {274, 81, 112, 14})},
};
// The RS-485 frame ends at 39 + 62 = 101, and the usual gap of 2 follows. A further line in that
// frame must raise this value too.
inline constexpr short kLinetapLinkHeight = 103;

// The frames both programs share, from y 0: placed below the program's own.
inline constexpr BilingualControl kShared[] = {
    {GroupBox(u"ReportSlaveID (FC17)", {7, 0, 386, 78})},
    {LText(u"Max bytes:", {14, 13, 66, 8}), u"最大バイト数:", {}},
    {EditText(IDC_EDIT_RSI_MAX, {82, 11, 40, 12})},
    {PushButton(u"modbus_report_slave_id", IDC_BTN_REPORT_SLAVE_ID, {274, 10, 112, 14})},
    {LText(u"Slave ID byte:", {14, 29, 66, 8}), u"スレーブ ID バイト:", {}},
    {EditText(IDC_EDIT_RSI_ID, {82, 27, 40, 12})},
    {LText(u"Run indicator:", {130, 29, 50, 8}), u"稼働状態:", {}},
    {EditText(IDC_EDIT_RSI_RUN, {182, 27, 50, 12})},
    {LText(u"Bytes (hex):", {14, 45, 66, 8}), u"バイト(16進数):", {}},
    {EditText(IDC_EDIT_RSI_BYTES, {82, 43, 304, 12})},
    {LText(u"Additional data:", {14, 61, 66, 8}), u"追加データ:", {}},
    {EditText(IDC_EDIT_RSI_DATA, {82, 59, 304, 12})},

    {GroupBox(u"MaskWriteRegister (FC22)", {7, 80, 386, 46})},
    {LText(u"Address:", {14, 93, 66, 8}), u"アドレス:", {}},
    {EditText(IDC_EDIT_MASK_ADDR, {82, 91, 40, 12})},
    {PushButton(u"modbus_mask_write_register", IDC_BTN_MASK_WRITE_REGISTER, {274, 90, 112, 14})},
    {LText(u"AND mask (hex):", {14, 109, 66, 8}), u"AND マスク(16進数):", {}},
    {EditText(IDC_EDIT_MASK_AND, {82, 107, 40, 12})},
    {LText(u"OR mask (hex):", {130, 109, 62, 8}), u"OR マスク(16進数):", {}},
    {EditText(IDC_EDIT_MASK_OR, {194, 107, 40, 12})},

    {GroupBox(u"WriteAndReadRegisters (FC23)", {7, 128, 386, 78})},
    {LText(u"Write address:", {14, 141, 66, 8}), u"書き込みアドレス:", {}},
    {EditText(IDC_EDIT_WRR_WRITE_ADDR, {82, 139, 40, 12})},
    {LText(u"Write length:", {130, 141, 50, 8}), u"書き込み長さ:", {}},
    {EditText(IDC_EDIT_WRR_WRITE_NB, {182, 139, 40, 12})},
    {PushButton(u"modbus_write_and_read_registers", IDC_BTN_WRITE_AND_READ_REGISTERS,
                {274, 138, 112, 14})},
    {LText(u"Send data (hex):", {14, 157, 66, 8}), u"送信データ(16進数):", {}},
    {EditText(IDC_EDIT_WRR_WRITE_DATA, {82, 155, 304, 12})},
    {LText(u"Read address:", {14, 173, 66, 8}), u"読み出しアドレス:", {}},
    {EditText(IDC_EDIT_WRR_READ_ADDR, {82, 171, 40, 12})},
    {LText(u"Read length:", {130, 173, 50, 8}), u"読み出し長さ:", {}},
    {EditText(IDC_EDIT_WRR_READ_NB, {182, 171, 40, 12})},
    {LText(u"Receive data (hex):", {14, 189, 66, 8}), u"受信データ(16進数):", {}},
    {EditText(IDC_EDIT_WRR_READ_DATA, {82, 187, 304, 12})},

    {GroupBox(u"Raw request", {7, 208, 386, 46}), u"生のリクエスト", {}},
    {LText(u"Request (hex):", {14, 221, 66, 8}), u"リクエスト(16進数):", {}},
    {EditText(IDC_EDIT_RAW_REQUEST, {82, 219, 186, 12})},
    {PushButton(u"modbus_send_raw_request", IDC_BTN_SEND_RAW_REQUEST, {274, 218, 112, 14})},
    {LText(u"Confirmation (hex):", {14, 237, 66, 8}), u"応答(16進数):", {}},
    {EditText(IDC_EDIT_RAW_CONFIRMATION, {82, 235, 186, 12})},
    {PushButton(u"modbus_receive_confirmation", IDC_BTN_RECEIVE_CONFIRMATION,
                {274, 234, 112, 14})},

    {GroupBox(u"Typed write (FC16)", {7, 256, 386, 62}), u"型を指定した書き込み (FC16)", {}},
    {LText(u"Value:", {14, 269, 66, 8}), u"値:", {}},
    {EditText(IDC_EDIT_TYPED_VALUE, {82, 267, 100, 12})},
    {LText(u"Start address:", {190, 269, 50, 8}), u"スタートアドレス:", {}},
    {EditText(IDC_EDIT_TYPED_ADDR, {242, 267, 40, 12})},
    {LText(u"Type:", {14, 285, 66, 8}), u"型:", {}},
    {ComboBox(IDC_COMBO_VALUE_TYPE, {82, 283, 60, 90})},
    {LText(u"Word order:", {150, 285, 40, 8}), u"ワード順:", {}},
    {ComboBox(IDC_COMBO_WORD_ORDER, {192, 283, 50, 60})},
    {LText(u"Registers (hex):", {14, 301, 66, 8}), u"レジスタ(16進数):", {}},
    {EditText(IDC_EDIT_TYPED_REGISTERS, {82, 299, 186, 12})},
    {PushButton(u"modbus_write_registers", IDC_BTN_TYPED_WRITE_REGISTERS, {274, 298, 112, 14})},

    {LText(u"Return Code:", {14, 324, 66, 8}), u"戻り値:", {}},
    {EditText(IDC_EDIT_MORE_RETURN, {82, 322, 304, 12})},
};
// clang-format on
inline constexpr short kSharedHeight = 341;

// A program's frames, then the shared ones below them.
template <std::size_t N>
constexpr std::array<BilingualControl, N + std::size(kShared)> BelowProgramFrames(
    const BilingualControl (&link)[N], short linkHeight) {
    // Sized for both parts, 10 of Nettap's rows or 17 of Linetap's before the shared ones; the
    // copy and the loop below fill every element.
    std::array<BilingualControl, N + std::size(kShared)> rows{};
    std::copy(std::begin(link), std::end(link), rows.begin());
    for (std::size_t i = 0; i < std::size(kShared); ++i) {
        // Works on a copy, since kShared is constant and serves both programs with different
        // offsets.
        BilingualControl row = kShared[i];
        // The sum of two shorts is an int, hence the cast back. The Return Code label at y 324
        // lands at 395 in Nettap (71 added) and at 427 in Linetap (103 added).
        row.english.rect.y = static_cast<short>(row.english.rect.y + linkHeight);
        // InLanguage makes the same test: a width of zero means that the Japanese control takes
        // the English place, which has just been moved. A row with a Japanese place of its own
        // needs this second shift, or it would lie over the program's frames in Japanese only. No
        // shared row has one at present.
        if (row.japaneseRect.cx != 0) {
            row.japaneseRect.y = static_cast<short>(row.japaneseRect.y + linkHeight);
        }
        // Shared rows keep their order after the N program rows, so the tab order runs on
        // downwards and each label stays right before its field.
        rows[N + i] = row;
    }
    return rows;
}

// A namespace-scope variable has static storage, which lets ResourceSets.cpp pass it by reference
// as a template argument.
inline constexpr auto kNettapControls = BelowProgramFrames(kNettapLink, kNettapLinkHeight);
// 71 + 341 = 412 dialog units.
inline constexpr short kNettapHeight = kNettapLinkHeight + kSharedHeight;
inline constexpr auto kLinetapControls = BelowProgramFrames(kLinetapLink, kLinetapLinkHeight);
// 103 + 341 = 444 dialog units, 32 more than Nettap because the RS-485 frame is 62 high where the
// Unit ID frame is 30.
inline constexpr short kLinetapHeight = kLinetapLinkHeight + kSharedHeight;

// Without WS_THICKFRAME the user cannot resize the window, so its controls need no resizing
// record. Without WS_VISIBLE, which the master dialog has, a modeless window made from this style
// stays hidden until it is shown.
inline constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;

// The controls must already be in one language, and the height must belong to the same program as
// the controls. The span is only a view, so the array behind it has to outlive the template.
constexpr DialogTemplate Dialog(const WCHAR* caption, short height,
                                std::span<const DialogControl> controls) {
    // The width of 400 is the frames' 386 with a margin of 7 on either side.
    return {IDD_MORE_CALLS_DIALOG, caption, {0, 0, 400, height}, kStyle, 0, kDialogFont, controls};
}

}  // namespace more_calls_window
