/*
 * Describes one dialog as a table whose rows serve English and Japanese together, and derives its
 * resizing record from the same rows. InLanguage picks the texts and places for one language, and
 * GrowingWithTheWindow walks the rows again for the record, so the two results line up by index.
 * Either Japanese column may be left out on its own: the Port label has neither and looks the same
 * in both languages, while the address control has a null text but a place of its own, 5 units
 * left of the English {54, 20, 70, 14}.
 */
#pragma once

// Nettap's master window in both languages, in template order (which is also the tab
// order): the link frame, the eight function-code frames and the Return Code row; and its resizing
// record.

#include <iterator>

#include "CommonResources.h"

namespace nettap_master {

using namespace rc;

// clang-format off
inline constexpr BilingualControl kControls[] = {
    {PushButton(u"modbus_new_tcp", IDC_BTN_NEW, {298, 15, 86, 20})},
    {PushButton(u"modbus_connect", IDC_BTN_CONNECT, {298, 41, 86, 20})},
    {PushButton(u"modbus_close", IDC_BTN_CLOSE, {298, 469, 86, 20})},
    {LText(u"IP Address:", {18, 23, 35, 8}), u"IPアドレス:", {18, 23, 28, 8}},
    {LText(u"Port:", {146, 23, 14, 8})},
    {LText(u"Start Address:", {18, 73, 43, 8}), u"スタートアドレス:", {}},
    {LText(u"Start Address:", {18, 273, 43, 8}), u"スタートアドレス:", {}},
    {LText(u"Send Data(Bin):", {18, 290, 54, 8}), u"送信データ(2進数):", {}},
    {LText(u"Recieve Data(Bin):", {18, 89, 57, 8}), u"受信データ(2進数):", {18, 90, 54, 8}},
    {LText(u"Return Code:", {22, 476, 51, 8}), u"戻り値:", {22, 476, 20, 8}},
    {EditText(IDC_EDIT_PORT, {174, 20, 39, 14})},
    {EditText(IDC_EDIT_RB_ADDR, {80, 70, 39, 14})},
    {EditText(IDC_EDIT_RB_NB, {174, 69, 39, 14})},
    {EditText(IDC_EDIT_WB_ADDR, {80, 270, 39, 14})},
    {EditText(IDC_EDIT_WB_DATA, {80, 287, 210, 14})},
    {EditText(IDC_EDIT_RB_DATA, {80, 87, 211, 14})},
    {EditText(IDC_EDIT_RETURN, {78, 473, 211, 14})},
    {GroupBox(u"ReadCoils (FC1)", {7, 60, 389, 48})},
    {GroupBox(u"ReadDiscreteInputs (FC2)", {7, 109, 389, 48})},
    {LText(u"Start Address:", {19, 122, 43, 8}), u"スタートアドレス:", {18, 120, 43, 8}},
    {EditText(IDC_EDIT_RIB_ADDR, {80, 119, 39, 14})},
    {EditText(IDC_EDIT_RIB_NB, {174, 118, 39, 14})},
    {LText(u"Length:", {148, 121, 23, 8}), u"長さ:", {148, 121, 14, 8}},
    {EditText(IDC_EDIT_RIB_DATA, {80, 136, 211, 14})},
    {LText(u"Recieve Data(Bin):", {18, 139, 57, 8}), u"受信データ(2進数):", {18, 139, 54, 8}},
    {GroupBox(u"ReadHoldingRegisters (FC3)", {7, 159, 389, 48})},
    {LText(u"Start Address:", {19, 173, 43, 8}), u"スタートアドレス:", {18, 172, 43, 8}},
    {EditText(IDC_EDIT_RR_ADDR, {80, 169, 39, 14})},
    {EditText(IDC_EDIT_RR_NB, {174, 168, 39, 14})},
    {LText(u"Length:", {148, 171, 24, 8}), u"長さ:", {148, 171, 14, 8}},
    {EditText(IDC_EDIT_RR_DATA, {80, 186, 211, 14})},
    {LText(u"Revieve Data(Hex):", {18, 189, 57, 8}), u"受信データ(16進数):", {}},
    {GroupBox(u"ReadInputRegisters (FC4)", {7, 210, 389, 48})},
    {LText(u"Start Address:", {19, 223, 43, 8}), u"スタートアドレス:", {18, 222, 43, 8}},
    {EditText(IDC_EDIT_RIR_ADDR, {80, 220, 39, 14})},
    {EditText(IDC_EDIT_RIR_NB, {174, 220, 39, 14})},
    {LText(u"Length:", {148, 222, 23, 8}), u"長さ:", {148, 222, 14, 8}},
    {EditText(IDC_EDIT_RIR_DATA, {80, 237, 211, 14})},
    {LText(u"Revieve Data(Hex):", {18, 241, 57, 8}), u"受信データ(16進数):", {}},
    {GroupBox(u"WriteSingleCoil (FC5)", {7, 260, 389, 48})},
    {LText(u"Start Address:", {19, 325, 43, 8}), u"スタートアドレス:", {18, 324, 43, 8}},
    {LText(u"Send Data(Hex):", {18, 341, 57, 8}), u"送信データ(16進数):", {}},
    {EditText(IDC_EDIT_WR_ADDR, {80, 321, 39, 14})},
    {EditText(IDC_EDIT_WR_DATA, {80, 338, 210, 14})},
    {GroupBox(u"WriteSingleRegister (FC6)", {7, 311, 389, 48})},
    {PushButton(u"modbus_free", IDC_BTN_FREE, {298, 493, 86, 20}, BS_CENTER)},
    {PushButton(u"modbus_read_bits", IDC_BTN_READ_BITS, {298, 84, 86, 20})},
    {PushButton(u"modbus_read_input_bits", IDC_BTN_READ_INPUT_BITS, {298, 133, 86, 20})},
    {PushButton(u"modbus_read_registers", IDC_BTN_READ_REGISTERS, {298, 183, 86, 20})},
    {PushButton(u"modbus_read_input_registers", IDC_BTN_READ_INPUT_REGISTERS, {298, 234, 86, 20})},
    {PushButton(u"modbus_write_bit", IDC_BTN_WRITE_BIT, {298, 284, 86, 20})},
    {PushButton(u"modbus_write_register", IDC_BTN_WRITE_REGISTER, {298, 335, 86, 20})},
    {LText(u"Start Address:", {18, 376, 43, 8}), u"スタートアドレス:", {}},
    {LText(u"Length:", {150, 376, 23, 8}), u"長さ:", {150, 376, 14, 8}},
    {LText(u"Send Data(Bin):", {18, 392, 54, 8}), u"送信データ(2進数):", {}},
    {EditText(IDC_EDIT_WBS_ADDR, {80, 372, 39, 14})},
    {EditText(IDC_EDIT_WBS_NB, {174, 372, 39, 14})},
    {EditText(IDC_EDIT_WBS_DATA, {80, 390, 210, 14})},
    {GroupBox(u"WriteMultipleCoils (FC15)", {7, 362, 389, 50})},
    {PushButton(u"modbus_write_bits", IDC_BTN_WRITE_BITS, {298, 388, 86, 20})},
    {LText(u"Start Address:", {19, 429, 43, 8}), u"スタートアドレス:", {18, 429, 43, 8}},
    {LText(u"Length:", {150, 429, 22, 8}), u"長さ:", {150, 429, 14, 8}},
    {LText(u"Send Data(Hex):", {18, 446, 57, 8}), u"送信データ(16進数):", {}},
    {EditText(IDC_EDIT_WRS_ADDR, {80, 425, 39, 14})},
    {EditText(IDC_EDIT_WRS_NB, {174, 425, 39, 14})},
    {EditText(IDC_EDIT_WRS_DATA, {80, 443, 210, 14})},
    {PushButton(u"modbus_write_registers", IDC_BTN_WRITE_REGISTERS, {298, 439, 86, 20})},
    {NetAddress(IDC_NETADDR, {54, 20, 70, 14}), nullptr, {49, 20, 70, 14}},
    {GroupBox(u"WriteMultipleRegisters (FC16)", {7, 415, 389, 48})},
    {GroupBox(nullptr, {7, 7, 389, 32})},
    {LText(u"Length:", {148, 72, 22, 8}), u"長さ:", {148, 72, 14, 8}},

};
// clang-format on
static_assert(std::size(kControls) == 71);

// Only the connect button is listed, so entry 1 of the 71 becomes {0, 0, 100, 100} and the other
// 70 stay zero. The 100s stand for the whole change in width and height: a window made 20 wider
// makes the button 20 wider, while the rest keep their place and size. The record must be handed
// on together with its own rows, because MasterDialog takes the two as separate spans and does not
// compare their lengths.
inline constexpr auto kLayout = GrowingWithTheWindow(kControls, {IDC_BTN_CONNECT});

// In dialog units. The modbus_free button is the lowest control and ends at 493 + 20 = 513, which
// leaves 10 units below it. The height is the same for both languages, so a Japanese place has to
// fit within it too. The width is not set here: MasterDialog fixes it at 403, and the frames end
// at 7 + 389 = 396.
inline constexpr short kHeight = 523;

}  // namespace nettap_master
